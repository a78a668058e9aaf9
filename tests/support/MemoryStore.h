#pragma once
// A player record kept in memory instead of on disk, for tests of the screens that read it.

#include "engine/core/World.h"
#include "game/record/ILoadSave.h"
#include "game/record/PlayerData.h"
#include "game/record/PlayerStats.h"

#include <memory>
#include <optional>

namespace arena::test {

/// A record store starting as `first` (nothing: the default record).
class MemoryStore final : public game::ILoadSave {
public:
    explicit MemoryStore(std::optional<game::PlayerData> first = std::nullopt)
        : data_(std::move(first)) {}
    std::optional<game::PlayerData> Load() override { return data_; }
    bool Save(const game::PlayerData& d) override {
        data_ = d;
        return true;
    }

private:
    std::optional<game::PlayerData> data_;
};

/// The record's owner (PlayerStats) made and woken in `world`, its record kept in a MemoryStore
/// starting as `first`.
inline game::PlayerStats* MakeRecordInMemory(World& world,
                                             std::optional<game::PlayerData> first = std::nullopt) {
    GameObject* owner = world.CreateStaged("PlayerStats");
    auto* stats = owner->AddComponent<game::PlayerStats>();
    stats->SetStore(std::make_unique<MemoryStore>(std::move(first)));
    world.Awaken(*owner);
    return stats;
}

}  // namespace arena::test
