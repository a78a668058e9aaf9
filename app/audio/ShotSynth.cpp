/*
 * Builds a shot sample by sample from decaying layers. Render reads the parameters once into a
 * clamped Voice, then makes one Hit per repeat and adds them all into the same buffer, which is
 * finally soft-limited and brought to a fixed peak. A Hit carries filter, noise and phase state
 * from one sample to the next, so its samples must be taken in order from t = 0. Problems checks
 * against the same knob table that Number clamps with, so the reported ranges and the applied ones
 * agree.
 */
#include "app/audio/ShotSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace arena::app {
namespace {

constexpr float kTau = 6.2831853f;
constexpr float kPeak = 0.85f;

enum class Wave { Sine, Square, Saw, Triangle };

/// A numeric setting: its key, default and the range it must lie in.
struct Knob {
    const char* key;
    float fallback, lo, hi;
};
constexpr std::array kKnobs{
    Knob{"seed", 1, 0, 1e9f},        Knob{"crack", 0.5f, 0, 1},
    Knob{"crackDecay", 40, 1, 400},  Knob{"brightness", 0.5f, 0, 1},
    Knob{"body", 180, 0, 8000},      Knob{"bodyEnd", 60, 0, 8000},
    Knob{"bodyLevel", 0.5f, 0, 1},   Knob{"bodyDecay", 25, 0.5f, 400},
    Knob{"glide", 0.12f, 0.001f, 5}, Knob{"thump", 0, 0, 1},
    Knob{"whoosh", 0, 0, 1},         Knob{"shimmer", 0, 0, 1},
    Knob{"shimmerRate", 30, 0, 400}, Knob{"repeat", 1, 1, 12},
    Knob{"repeatGap", 0.05f, 0, 1},
};
// In the order of Wave: Read casts an index in this list straight to the enum.
constexpr std::array<const char*, 4> kWaves{"sine", "square", "saw", "triangle"};

/// The shot's settings, read from its parameters.
struct Voice {
    float crack, crackDecay, brightness, body, bodyEnd, bodyLevel, bodyDecay, glide, thump, whoosh,
        shimmer, shimmerRate, repeatGap;
    int repeat;
    std::uint32_t seed;
    Wave wave = Wave::Sine;
};

/// The setting `key` of `p`, clamped to its range; its default when absent.
float Number(const nlohmann::json& p, std::string_view key) {
    // The result is dereferenced unchecked, so `key` must be one of kKnobs; a new setting needs
    // its entry there first.
    const Knob& k = *std::find_if(kKnobs.begin(), kKnobs.end(),
                                  [&](const Knob& knob) { return key == knob.key; });
    auto it = p.find(k.key);
    if (it == p.end() || !it->is_number()) return k.fallback;
    // An out-of-range number is pulled in, not refused: a "repeat" of 20 plays 12 hits.
    return std::clamp(it->get<float>(), k.lo, k.hi);
}

Voice Read(const nlohmann::json& p) {
    // The multiply and add spread neighbouring seeds far apart, so that seeds 1 and 2 start
    // unrelated noise. "repeat" is cut to a whole number: 2.7 gives 2.
    Voice v{.crack = Number(p, "crack"),
            .crackDecay = Number(p, "crackDecay"),
            .brightness = Number(p, "brightness"),
            .body = Number(p, "body"),
            .bodyEnd = Number(p, "bodyEnd"),
            .bodyLevel = Number(p, "bodyLevel"),
            .bodyDecay = Number(p, "bodyDecay"),
            .glide = Number(p, "glide"),
            .thump = Number(p, "thump"),
            .whoosh = Number(p, "whoosh"),
            .shimmer = Number(p, "shimmer"),
            .shimmerRate = Number(p, "shimmerRate"),
            .repeatGap = Number(p, "repeatGap"),
            .repeat = int(Number(p, "repeat")),
            .seed = std::uint32_t(Number(p, "seed")) * 2654435761u + 0x9E3779B9u};
    const std::string wave = p.value("wave", std::string("sine"));
    // An unknown name matches nothing and leaves the sine.
    for (std::size_t i = 0; i < kWaves.size(); ++i)
        if (wave == kWaves[i]) v.wave = Wave(i);
    return v;
}

/// Repeatable white noise (xorshift) in [-1, 1].
struct Noise {
    std::uint32_t s;
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction centres it.
        return float(s) / 2147483648.0f - 1.0f;
    }
};

float Shape(Wave w, float phase) {  // phase in cycles
    // The phase keeps growing over a hit, so the whole cycles are dropped here: 2.25 becomes 0.25.
    const float f = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTau * f);
        case Wave::Square:
            return std::tanh(4 * std::sin(kTau * f));  // soft edges: no aliasing buzz
        case Wave::Saw:
            return 2 * f - 1;
        case Wave::Triangle:
            // Runs from -1 at f = 0 through 0 at 0.25 to 1 at 0.5, and back down.
            return 1 - 4 * std::abs(f - 0.5f);
    }
    return 0;
}

/// One hit of the shot, starting at t = 0: the sum of its layers.
class Hit {
public:
    // The lowest bit is forced on because xorshift never leaves a state of zero.
    Hit(const Voice& v, float detune, std::uint32_t seed)
        : v_(v), detune_(detune), noise_{seed | 1} {}

    float Sample(float t, float dt) {
        // One draw feeds both the crack and the whoosh. The crack's filter takes 4% of the
        // difference per sample at brightness 0, 28% at 0.5 and all of it at 1.
        const float white = noise_.Next();
        // Brighter cracks let more of the raw noise through the low-pass.
        crackLow_ += (white - crackLow_) * (0.04f + 0.96f * v_.brightness * v_.brightness);
        float out = v_.crack * crackLow_ * std::exp(-t * v_.crackDecay);
        out += v_.bodyLevel * Shape(v_.wave, phase_) * std::exp(-t * v_.bodyDecay);
        // The pitch is the slope of the phase, 55 * (1 - 4t) Hz: it sinks from 55 Hz to zero at
        // 0.25 s, where the decay has left about 3% of the level.
        out += v_.thump * std::sin(kTau * 55 * t * (1 - 2 * t)) * std::exp(-t * 14);
        whooshLow_ += (white - whooshLow_) * (0.02f + 0.1f * std::min(t * 8, 1.0f));
        // Half a sine over a quarter second: loudest at 0.125 s, and practically silent from 0.25
        // s on.
        const float swell = std::sin(3.14159f * std::min(t / 0.25f, 1.0f));
        out += 2.5f * v_.whoosh * whooshLow_ * swell * swell;
        // Summing the pitch step by step keeps the wave continuous while the pitch glides;
        // computing pitch * t instead would bend it.
        phase_ += Pitch(t) * dt;
        return out;
    }

private:
    float Pitch(float t) const {
        // At least 1 Hz, so that a body of 0 cannot divide by zero below.
        const float from = std::max(v_.body, 1.0f), to = std::max(v_.bodyEnd, 1.0f);
        // Glides by equal ratios, not equal steps: from 180 to 60 Hz the halfway pitch is about
        // 104 Hz. After `glide` seconds it stays at the end pitch.
        const float glide = from * std::pow(to / from, std::min(t / v_.glide, 1.0f));
        return detune_ * glide * (1 + v_.shimmer * 0.3f * std::sin(kTau * v_.shimmerRate * t));
    }

    // Held by reference, so the Voice must outlive the Hit.
    const Voice& v_;
    float detune_;
    Noise noise_;
    float crackLow_ = 0, whooshLow_ = 0, phase_ = 0;
};

void Normalise(std::vector<float>& out, int rate) {
    // A short fade in and out so that neither end clicks, then the peak brought to kPeak.
    const std::size_t fade = std::min<std::size_t>(out.size() / 2, std::size_t(rate / 400));
    // The fade is 110 samples at 44100 Hz, and at most half the buffer so that the two ends do not
    // overlap. An empty buffer skips the loop and its division.
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = float(i) / float(fade);
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    // Near silence is left as it is, since scaling it would divide by almost nothing.
    if (peak > 1e-6f)
        for (float& s : out) s *= kPeak / peak;
}

}  // namespace

std::vector<float> ShotSynth::Render(const nlohmann::json& params, float seconds, int rate) {
    const Voice v = Read(params);
    std::vector<float> out(std::size_t(std::max(seconds, 0.0f) * float(rate)));
    const float dt = 1.0f / float(rate);
    Noise variation{v.seed};
    const float detune = 1 + 0.03f * variation.Next();
    for (int k = 0; k < v.repeat; ++k) {
        // Each repeat is tuned a little higher than the one before and gets its own noise.
        Hit hit(v, detune * (1 + 0.01f * float(k)), v.seed + std::uint32_t(k) * 7919u);
        // With a gap of 0.05 s at 44100 Hz the second hit starts at about sample 2205. Earlier
        // hits ring on underneath, and one starting past the end adds nothing.
        const std::size_t start = std::size_t(float(k) * v.repeatGap * float(rate));
        const float level = std::pow(0.8f, float(k));
        for (std::size_t i = start; i < out.size(); ++i)
            out[i] += level * hit.Sample(float(i - start) * dt, dt);
    }
    for (float& s : out) s = std::tanh(s);  // rounds off layers that add up past full scale
    Normalise(out, rate);
    return out;
}

std::vector<std::string> ShotSynth::Problems(const nlohmann::json& params) {
    std::vector<std::string> problems;
    if (!params.is_object()) return {"the parameters must be an object"};
    for (const auto& [key, value] : params.items()) {
        if (key == "wave") {
            // The kind is tested first because get<std::string> throws on a value that is not a
            // string.
            const bool known =
                value.is_string() && std::find_if(kWaves.begin(), kWaves.end(), [&](const char* w) {
                                         return value.get<std::string>() == w;
                                     }) != kWaves.end();
            if (!known) problems.push_back("\"wave\" must be one of sine, square, saw, triangle");
            continue;
        }
        auto knob =
            std::find_if(kKnobs.begin(), kKnobs.end(), [&](const Knob& k) { return key == k.key; });
        if (knob == kKnobs.end()) {
            problems.push_back("unknown parameter \"" + key + "\"");
        } else if (!value.is_number()) {
            problems.push_back("\"" + key + "\" must be a number");
        } else if (value.get<float>() < knob->lo || value.get<float>() > knob->hi) {
            problems.push_back("\"" + key + "\" must lie in [" + std::to_string(knob->lo) + ", " +
                               std::to_string(knob->hi) + "]");
        }
    }
    return problems;
}

}  // namespace arena::app
