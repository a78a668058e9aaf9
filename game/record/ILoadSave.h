#pragma once
// The store behind the player record's owner.

#include "game/record/PlayerData.h"

#include <optional>

namespace arena::game {

/// Keeps one player record. Load first, then Save, in this slot order.
class ILoadSave {
public:
    virtual ~ILoadSave() = default;
    /// The stored record, or nothing when none is stored (or it could not be read).
    virtual std::optional<PlayerData> Load() = 0;
    /// Stores the record; false when it could not be stored (the reason is logged).
    virtual bool Save(const PlayerData& data) = 0;
};

}  // namespace arena::game
