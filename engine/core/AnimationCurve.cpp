/*
 * Evaluates keyed curves and converts them to and from JSON. Evaluate relies on the keys being in
 * time order: the constructor sorts them, while Read refuses a list that is out of order.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>

namespace arena {

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    // The sort is stable, so keys at the same time keep their given order, and with it the
    // direction of a jump.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Linear(0, 0, 2, 10) gets a slope of 5. Equal times would divide by zero, so they get a flat
    // slope.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The time is now strictly between the first and last keys, so there is a key on either side.
    // On a time shared by several inner keys, the last of them gives the value.
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    // Cubic Hermite between the two keys, tangents scaled to the span.
    const float s = (t - a.time) / span, s2 = s * s, s3 = s2 * s;
    // From value 0 to 1 with zero tangents, s = 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, a
    // slow start.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

void FieldTraits<AnimationCurve>::Read(AnimationCurve& v, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) field_detail::Mismatch("a curve {\"keys\": [...]}", j);
    // Filled apart from the curve, so a failed read leaves v as it was.
    std::vector<Keyframe> keys;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "keys") throw FieldError("unknown field \"" + it.key() + "\"");
        try {
            FieldTraits<std::vector<Keyframe>>::Read(keys, it.value(), ctx);
        } catch (const FieldError& e) {
            // An error starting "[2]" becomes "keys[2]"; others get "keys: " in front.
            const std::string what = e.what();
            throw FieldError("keys" + (what.starts_with('[') ? what : ": " + what));
        }
    }
    // Equal times pass, since they make a jump.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time)
            throw FieldError("keys[" + std::to_string(i) + "]: time goes down");
    v.keys = std::move(keys);
}

Json FieldTraits<AnimationCurve>::Write(const AnimationCurve& v) {
    return Json{{"keys", FieldTraits<std::vector<Keyframe>>::Write(v.keys)}};
}

}  // namespace arena
