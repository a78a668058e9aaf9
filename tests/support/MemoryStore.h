#pragma once
// A player record kept in memory instead of on disk, for tests of the screens that read it.

#include "game/record/ILoadSave.h"
#include "game/record/PlayerData.h"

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

}  // namespace arena::test
