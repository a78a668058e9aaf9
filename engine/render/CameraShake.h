#pragma once
// CameraShake: the small shake of the camera it sits on, for a hit on the player or an
// explosion. Impulses add "trauma" (0 to 1) that fades by `decay` per game second; the offset
// grows with trauma squared, so small knocks stay subtle and big ones read, and follows smooth
// noise of the game clock, so the same run shakes the same way. The offset is for drawing only:
// the camera's transform never moves, so aiming and everything the game computes stay put. The
// app applies it only while the player's screen-shake setting is on.

#include "engine/core/Core.h"

namespace arena {

/// Trauma-driven shake offsets of the camera it sits on.
class CameraShake : public Component {
public:
    /// The camera shake in use: the last one enabled.
    static inline ClassWide<Ref<CameraShake>> current;

    /// Largest offset at full trauma, world units, 0 and up.
    float amplitude = 0.5f;
    /// Trauma lost per game second, 0 and up.
    float decay = 1.8f;
    /// Noise frequency of the shake, cycles per game second.
    float frequency = 22;
    /// Current trauma, 0 to 1.
    float trauma = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("amplitude", amplitude);
        v.Field("decay", decay);
        v.Field("frequency", frequency);
        v.State("trauma", trauma);
        v.Op("AddTrauma", &CameraShake::AddTrauma);
    }

    /// Adds `amount` (0 to 1) of trauma to the shake in use, if there is one.
    static void Impulse(float amount);
    void AddTrauma(float amount);
    /// Where the camera is drawn from, relative to its transform, in its own space.
    Vector3 Offset() const;

    void OnEnable() override { current = Ref<CameraShake>(this); }
    void LateUpdate() override;

private:
    float clock_ = 0;  ///< game seconds this shake has run, the noise's input
};

}  // namespace arena
