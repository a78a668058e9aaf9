#pragma once
// ShotSynth: every weapon's own firing sound, made from a handful of numbers in its clip
// (assets/data/clips/Shot_<Weapon>.json, generator "weapon"). A shot is a mix of up to five
// layers, each with its own decay: a noise crack (the bang, dark to bright), a tonal body that
// glides from one pitch to another in a chosen wave (the character: a twang, a zap, a boom), a
// low thump (weight), a noise whoosh that swells and fades (throws and blades), and a shimmer
// that wobbles the body (energy weapons). `repeat` plays the shot several times, `repeatGap`
// apart and each softer, for rattles and flutters. The seed drives the noise and a small detune,
// so two weapons with the same numbers still differ, and every run sounds the same.
//
//     {"generator": "weapon", "length": 0.3, "params": {"seed": 7, "crack": 0.5,
//      "brightness": 0.7, "body": 900, "bodyEnd": 300, "wave": "square", "bodyDecay": 20}}

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace arena::app {

class ShotSynth {
public:
    /// The samples (mono, in [-1, 1], peaks at 0.85) of `seconds` of the shot `params` describe.
    static std::vector<float> Render(const nlohmann::json& params, float seconds, int rate);
    /// What is wrong with `params`: unknown keys, values of the wrong kind or out of range.
    /// Empty when Render uses every value as given.
    static std::vector<std::string> Problems(const nlohmann::json& params);
};

}  // namespace arena::app
