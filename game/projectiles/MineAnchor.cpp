/*
 * Records how a mine is held, by a joint or by an offset from a transform, and replays that
 * offset. With a joint followed_ stays empty, so Follow does nothing.
 */
#include "game/projectiles/MineAnchor.h"

#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

namespace arena::game {

void MineAnchor::Stick(GameObject& mine, Collider& touched) {
    stuck_ = true;
    if (Rigidbody* body = touched.attachedRigidbody()) {
        mine.AddComponent<FixedJoint>()->connectedBody = body;
        return;
    }
    Transform& base = touched.transform();
    const Quaternion inverse = glm::inverse(base.rotation());
    followed_ = &base;
    // The offset is kept in the base's rotated frame, without scale. With an unrotated base at
    // (10,0,0) and the mine at (11,1,0) it is (1,1,0); when the base moves to (20,0,0), Follow
    // puts the mine at (21,1,0).
    offsetPosition_ = inverse * (mine.transform().position() - base.position());
    offsetRotation_ = inverse * mine.transform().rotation();
}

void MineAnchor::Follow(Transform& mine) const {
    const Transform* base = followed_.Get();
    if (!base) return;
    mine.SetPositionAndRotation(base->position() + base->rotation() * offsetPosition_,
                                base->rotation() * offsetRotation_);
}

}  // namespace arena::game
