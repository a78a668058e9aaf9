#include "app/render/ProceduralPose.h"

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace arena::app {
namespace {

constexpr float kTau = 6.2831853f;

/// Turns by `degrees` about the animator's own right axis through its feet, then lifts.
glm::mat4 About(const Transform& root, float degrees, float lift) {
    Vector3 feet = root.position();
    glm::mat4 m = glm::translate(glm::mat4(1), feet + Vector3(0, lift, 0));
    m = glm::rotate(m, glm::radians(degrees), root.right());
    return glm::translate(m, -feet);
}

/// Out and back over one play-through: 0 at both ends, 1 half way.
float OutAndBack(float t) {
    return std::sin(0.5f * kTau * std::clamp(t, 0.0f, 1.0f));
}

/// The spikes' thrust over one play-through: up in the first eighth, held, then drawn back down
/// over the last half, with an ease so they slide home rather than stop dead.
float Thrust(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t < 0.125f) return t / 0.125f;
    if (t < 0.5f) return 1;
    const float back = (t - 0.5f) / 0.5f;
    return 1 - back * back * (3 - 2 * back);
}

}  // namespace

glm::mat4 ProceduralPose::OfAnimator(const Animator& a) {
    AnimatorStateInfo s = a.GetCurrentAnimatorStateInfo(0);
    Transform& root = a.transform();
    float t = s.normalizedTime;
    if (s.IsName("Walk"))
        return About(root, 4 * std::sin(t * kTau), 0.1f * std::abs(std::sin(t * kTau)));
    if (s.IsName("Dash")) return About(root, 18, 0.05f);
    // Toppling backwards: a negative turn about the right axis tips the head away from +Z.
    if (s.IsName("Die")) return About(root, -85 * std::min(t, 1.0f), -0.3f * std::min(t, 1.0f));
    if (s.IsName("Idle")) return About(root, 0, 0.02f * std::sin(t * kTau));
    // A punch, and the fist drawing back from wherever it got to: the closing state starts at
    // 1 - t of the punch's t, and the curve is the same read backwards.
    if (s.IsName("Attack") || s.IsName("CloseFist"))
        return glm::translate(glm::mat4(1), root.forward() * (kPunchReach * OutAndBack(t)));
    if (s.IsName("Smash")) return About(root, kSmashDegrees * OutAndBack(t), 0);
    if (s.IsName("Spike"))
        return glm::translate(glm::mat4(1), math::kUp * (kSpikeRise * Thrust(t)));
    return glm::mat4(1);
}

glm::mat4 ProceduralPose::Of(Transform& renderer) {
    glm::mat4 pose(1);
    for (Transform* t = &renderer; t; t = t->parent()) {
        auto* animator = t->gameObject().GetComponent<Animator>();
        if (animator && animator->enabled() && animator->controller)
            pose = OfAnimator(*animator) * pose;
    }
    return pose;
}

}  // namespace arena::app
