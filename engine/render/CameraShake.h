#pragma once
// CameraShake: the small shake of the camera it sits on, for a hit on the player or an
// explosion. Impulses add "trauma" (0 to 1) that fades by `decay` per game second; the offset
// grows with trauma squared, so small knocks stay subtle and big ones read, and follows smooth
// noise of the game clock, so the same run shakes the same way. A hit on the player may also
// flash the screen's edges red (`flash`, 0 to 1, fading faster). Both are for drawing only: the
// camera's transform never moves, so aiming and everything the game computes stay put. The app
// applies them only while the player's screen shake and flash setting is on.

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
    /// Flash lost per game second, 0 and up.
    float flashDecay = 4;
    /// Current trauma, 0 to 1.
    float trauma = 0;
    /// Current red flash of the screen's edges, 0 to 1.
    float flash = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("amplitude", amplitude).Range(0, 100);
        v.Field("decay", decay).Range(0, 1000);
        v.Field("frequency", frequency).Range(0, 1000);
        v.Field("flashDecay", flashDecay).Range(0, 1000);
        v.State("trauma", trauma);
        v.State("flash", flash);
        v.Op("AddTrauma", &CameraShake::AddTrauma);
    }

    /// Adds `amount` (0 to 1) of trauma, and `flashAmount` of flash, to the shake in use.
    static void Impulse(float amount, float flashAmount = 0);
    void AddTrauma(float amount);
    void AddFlash(float amount);
    /// Where the camera is drawn from, relative to its transform, in its own space.
    Vector3 Offset() const;

    void OnEnable() override { current = Ref<CameraShake>(this); }
    void LateUpdate() override;

private:
    float clock_ = 0;  ///< game seconds this shake has run, the noise's input
};

}  // namespace arena
