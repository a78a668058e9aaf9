#pragma once
// AnimationCurve: a value that changes over a span of time (or any 0-to-1 fraction), given by
// keys. Between two keys the value follows a cubic through both, leaving the first at its
// outTangent and reaching the second at its inTangent; before the first key and after the last
// it holds their values. A curve with no keys is 0 everywhere.
//
// Data files write it as {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 1}]}; the
// tangents (value per unit of time) default to 0, which eases in and out of every key.

#include "engine/core/FieldTraits.h"

#include <vector>

namespace arena {

/// One key of an AnimationCurve.
struct Keyframe {
    /// Where the key sits, any real number; a curve's keys rise in time.
    float time = 0;
    float value = 0;
    /// Slope arriving at the key and leaving it, value per unit of time.
    float inTangent = 0;
    float outTangent = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("time", time);
        v.Field("value", value);
        v.Field("inTangent", inTangent);
        v.Field("outTangent", outTangent);
    }
};

class AnimationCurve {
public:
    /// The keys in time order.
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k);

    /// A straight line from (t0, v0) to (t1, v1): tangents along the line.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// The same value from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    /// The value at `t`.
    float Evaluate(float t) const;
};

/// Read as {"keys": [...]}; keys whose times go down are refused.
template <>
struct FieldTraits<AnimationCurve> : PlainCopy<AnimationCurve> {
    static constexpr const char* kName = "curve";
    static void Read(AnimationCurve& v, const Json& j, ReadContext& ctx);
    static Json Write(const AnimationCurve& v);
};

}  // namespace arena
