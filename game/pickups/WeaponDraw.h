#pragma once
// WeaponDraw: what the random weapon pickup and the weapon-swap screen share: the owned weapons
// a draw may give (from one record dictionary, never the starting handgun), one uniform draw,
// and the exchange of the held weapon under the player's weapon holder.

#include "game/record/RecordDictionary.h"

#include <optional>
#include <string>
#include <vector>

namespace arena {
class GameObject;
}

namespace arena::game {

class WeaponDraw {
public:
    /// The starting weapon, catalogue entry 0; always owned, never drawn.
    static constexpr const char* kStartingWeapon = "手槍";
    /// Logged when a draw has nothing to give.
    static constexpr const char* kNothingToSwap = "沒有武器可以替換";

    /// Names with a count of 1 or more, in dictionary order, without the starting weapon; names
    /// that are no catalogue weapon are left out with a log line. A fresh list on every call.
    static std::vector<std::string> Candidates(const RecordDictionary& record);
    /// One name drawn uniformly, or none from an empty list.
    static std::optional<std::string> Draw(const std::vector<std::string>& candidates);
    /// Puts the catalogue weapon `name` into the run's player's hand; false (and a log line)
    /// without a player or a playable template of that name.
    static bool SwapHeldWeapon(const std::string& name);
    /// The playable template of the catalogue weapon `name`: the one the current catalogue kept
    /// from its ModelPartChanges, else (a level's stand-in catalogue has none) the weapon
    /// template of that name; null when there is neither.
    static GameObject* TemplateOf(const std::string& name);
};

}  // namespace arena::game
