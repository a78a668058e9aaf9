#pragma once
// MineAnchor: how a sticky mine holds on to what it touched. A physics body on the touched
// collider or its parents holds it through a fixed joint (the mine then rides the body, and the
// two do not collide). A figure has no such body (it walks on a character controller), so there
// the mine keeps its place on the touched object's transform itself, every frame; when that
// object is gone the mine stays where it was and still goes off. On anything static the mine
// stays where it stuck.

#include "engine/core/Core.h"

namespace arena {
class Collider;
}

namespace arena::game {

/// What a sticky mine is fixed to, and its place there.
class MineAnchor {
public:
    /// Fixes `mine` to what `touched` belongs to, at the place the mine has now.
    void Stick(GameObject& mine, Collider& touched);
    /// Puts `mine` back at its place on a followed transform (nothing for a joint or a static
    /// hold, or once the followed object is gone).
    void Follow(Transform& mine) const;
    bool stuck() const { return stuck_; }

private:
    Ref<Transform> followed_;
    Vector3 offsetPosition_{0};
    Quaternion offsetRotation_ = math::Identity();
    bool stuck_ = false;
};

}  // namespace arena::game
