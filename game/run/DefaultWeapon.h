#pragma once
// DefaultWeapon: a development aid standing in for the menu's weapon choice. Levels are entered
// from the menu only once a weapon is chosen; when a level is started directly (the headless run,
// scenario files, a developer's shortcut) no choice exists, so this picks `weapon` for the run.
// It does nothing when a weapon was chosen, and must sit before the GameManager in the scene so
// that the choice is in place when the run starts.

#include "engine/core/Core.h"

namespace arena::game {

/// Sets ModelPartChange.RealWeapon to `weapon` at creation when no weapon was chosen.
class DefaultWeapon : public Component {
public:
    /// The weapon template a run started without the menu begins with.
    Ref<GameObject> weapon;

    template <class V>
    void Reflect(V& v) {
        v.Field("weapon", weapon);
    }

    void Awake() override;
};

}  // namespace arena::game
