#pragma once
// ScaleCurve: grows and shrinks its object over time along a curve (a blast's flash swelling
// and gone, a ring rushing out, a black hole opening and closing). The curve is read at the game
// seconds since the object came on and scales `baseScale`; the clock restarts each time it does.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Core.h"

namespace arena {

/// Sets its object's scale to baseScale × curve(seconds since it came on).
class ScaleCurve : public Component {
public:
    /// Scale factor over game seconds since the object came on.
    AnimationCurve curve = AnimationCurve::Constant(0, 1, 1);
    /// The scale at a factor of 1.
    Vector3 baseScale{1};

    template <class V>
    void Reflect(V& v) {
        v.Field("curve", curve);
        v.Field("baseScale", baseScale);
    }

    void OnEnable() override {
        age_ = 0;
        Apply();
    }
    void Update() override {
        age_ += Time::DeltaTime();
        Apply();
    }

private:
    void Apply() { transform().localScale = baseScale * curve.Evaluate(age_); }

    float age_ = 0;
};

}  // namespace arena
