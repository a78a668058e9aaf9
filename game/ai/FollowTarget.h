#pragma once
// FollowTarget: a smooth follower, the camera rig's way of keeping the player in view. Without an
// explicit target it takes the living player; it lets a dead player go.

#include "engine/core/Core.h"
#include "game/characters/Character.h"

namespace arena::game {

/// Moves its object towards the target's position plus an offset, after every frame's updates.
class FollowTarget : public Component {
public:
    /// What is followed; empty: the living player.
    Ref<Transform> target;
    /// Offset from the target, world units.
    Vector3 offset{0};
    /// How fast the follower closes in, per second (lerp factor per second), above 0.
    float smoothSpeed = 10;
    /// The position followed towards this frame (run time).
    Vector3 currentPosition{0};

    template <class V>
    void Reflect(V& v) {
        v.Field("target", target);
        v.Field("offset", offset);
        v.Field("smoothSpeed", smoothSpeed).Range(0.001, 1000);
        v.State("currentPosition", currentPosition);
        v.Op("ChanageTarget", &FollowTarget::ChanageTarget);
    }

    void LateUpdate() override;
    /// Follows `character` from now on.
    void ChanageTarget(Character* character);
    virtual bool HasTarget();
    virtual void UpdateFollowTarget();

private:
    bool followsPlayer_ = false;  ///< the target was taken from the living player
};

}  // namespace arena::game
