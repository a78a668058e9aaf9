#pragma once
// MissileLockOn: what gives a fired missile its target. A weapon sets up its shots the same way
// whatever they are (damage, direction, lifetime), so the missile template carries this beside
// its Missile: on the first frame, and again whenever the target is gone or dead, it locks the
// missile onto the nearest living figure within range that carries the missile's target tag
// (the enemies for the player's missiles, the player for a boss's). It looks again at most
// every `searchInterval` seconds while nothing is in range, and must come before the Missile on
// its object, so that the missile starts with a target.

#include "engine/physics/LayerMask.h"
#include "game/projectiles/Missile.h"

namespace arena::game {

/// Locks the missile on its object onto the nearest living figure it strikes, in range.
class MissileLockOn : public Component {
public:
    /// How far it looks for a target, world units, above 0.
    float range = 18;
    /// Layers the targets are on.
    LayerMask targetLayers;
    /// Game seconds between two searches while nothing is in range, 0 and up.
    float searchInterval = 0.1f;
    /// Game time of the next search, seconds.
    float _nextSearch = 0;
    /// The missile on the same object, found at creation.
    Ref<Missile> _missile;

    template <class V>
    void Reflect(V& v) {
        v.Field("range", range).Range(0.001, 10000);
        v.Field("targetLayers", targetLayers);
        v.Field("searchInterval", searchInterval).Range(0, 3600);
        v.State("_nextSearch", _nextSearch);
        v.State("_missile", _missile);
    }

    void Awake() override { _missile = GetComponent<Missile>(); }
    void Start() override;
    void FixedUpdate() override;

private:
    void LockOn(Missile& missile);
};

}  // namespace arena::game
