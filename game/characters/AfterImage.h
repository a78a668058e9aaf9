#pragma once
// AfterImage: one frozen, glowing copy of a figure's pose left behind by a dash. Activated, it
// takes the figure's place, scale and animation pose, freezes its animator, and fades its glow
// from `pow` to 0 over timeMax frames (frames, not seconds); it can be used again on the frame
// after it reached 0. All the image's renderers share one material instance of its own, whose
// "_Intensity" and "_GlowStrength" carry the glow.

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace arena::game {

/// One fading afterimage of the dash trail.
class AfterImage : public Component {
public:
    /// The glow value names of the afterimage's shader.
    static constexpr const char* kIntensity = "_Intensity";
    static constexpr const char* kGlowStrength = "_GlowStrength";

    /// The image's own animator and renderer (settings of its template).
    Ref<Animator> myAnimator;
    Ref<Renderer> myRenderer;
    /// The figure copied (given by the pool): its animator and its visible model.
    Ref<Animator> targetAnimator;
    Ref<GameObject> targetObject;
    /// Frames of fading left.
    float time = 0;
    /// The glow now, 0 to pow.
    float intensity = 0;
    /// The glow at the start of a fade, 0 and up.
    float pow = 1;
    /// Length of a fade, frames, above 0.
    float timeMax = 45;
    /// The image is fading and must not be reused.
    bool active = false;

    template <class V>
    void Reflect(V& v) {
        v.Field("myAnimator", myAnimator);
        v.Field("myRenderer", myRenderer);
        v.State("targetAnimator", targetAnimator);
        v.State("targetObject", targetObject);
        v.State("time", time);
        v.State("intensity", intensity);
        v.Field("pow", pow).Range(0, 1000);
        v.Field("timeMax", timeMax).Range(1, 100000);
        v.State("active", active);
        v.Op("Activate", &AfterImage::Activate);
        v.Op("InitRenderer", &AfterImage::InitRenderer);
    }

    void Awake() override;
    void Update() override { Fade(); }
    void Activate();
    /// Sets the glow values to `value`.
    void InitRenderer(float value);
    /// Sets the glow values to `intensity`.
    void UpdateRenderer();
    /// One frame of fading.
    void Fade();

    Material* material() const { return material_.get(); }

private:
    void CopyPose();

    std::shared_ptr<Material> material_;
};

}  // namespace arena::game
