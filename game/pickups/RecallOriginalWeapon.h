#pragma once
// RecallOriginalWeapon: the control that puts the record's equipped weapon back in the player's
// hand during a run. Nothing is used up.

#include "engine/core/Core.h"

namespace arena::game {

/// Swaps back to the equipped weapon of the player record.
class RecallOriginalWeapon : public Component {
public:
    template <class V>
    void Reflect(V& v) {
        v.Op("RecallWeapon", &RecallOriginalWeapon::RecallWeapon);
    }

    /// The equipped weapon in hand again; a record naming no catalogue weapon changes nothing.
    void RecallWeapon();
};

}  // namespace arena::game
