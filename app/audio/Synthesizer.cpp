#include "app/audio/Synthesizer.h"

#include "app/audio/MusicSynth.h"
#include "app/audio/ShotSynth.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace arena::app {
namespace {

constexpr float kTau = 6.2831853f;

/// A repeatable noise source (xorshift), so a clip sounds the same every run.
struct Noise {
    std::uint32_t s = 0x9E3779B9u;
    /// A low-passed copy of the noise, for rumbles.
    float low = 0;
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return float(s) / 2147483648.0f - 1.0f;
    }
};

using Shape = float (*)(float t, float length, float pitch, Noise& noise);

float Shot(float t, float, float pitch, Noise& n) {
    float body = std::sin(kTau * pitch * 180 * t * (1 - t * 3)) * std::exp(-t * 30);
    return 0.6f * n.Next() * std::exp(-t * 40) + 0.5f * body;
}
float Laser(float t, float, float pitch, Noise&) {
    float f = pitch * (1400 - 1100 * std::min(t * 4, 1.0f));
    return 0.45f * (std::sin(kTau * f * t) > 0 ? 1.0f : -1.0f) * std::exp(-t * 3);
}
float Explosion(float t, float, float, Noise& n) {
    n.low += (n.Next() - n.low) * 0.06f;
    float rumble = 3.0f * n.low * std::exp(-t * 5);
    return std::clamp(rumble + 0.25f * n.Next() * std::exp(-t * 18), -1.f, 1.f);
}
float Coin(float t, float, float pitch, Noise&) {
    float f = (t < 0.07f ? 988 : 1319) * pitch;
    return 0.4f * std::sin(kTau * f * t) * std::exp(-t * 9);
}
float Hit(float t, float, float pitch, Noise& n) {
    return 0.5f * (n.Next() * 0.5f + std::sin(kTau * 220 * pitch * t)) * std::exp(-t * 25);
}
float Click(float t, float, float pitch, Noise&) {
    return 0.35f * std::sin(kTau * 660 * pitch * t) * std::exp(-t * 60);
}
float Blip(float t, float, float pitch, Noise&) {
    return 0.3f * std::sin(kTau * 440 * pitch * t) * std::exp(-t * 12);
}

Shape ShapeOf(const std::string& g) {
    if (g == "shot") return Shot;
    if (g == "laser") return Laser;
    if (g == "explosion") return Explosion;
    if (g == "coin" || g == "pickup") return Coin;
    if (g == "hit") return Hit;
    if (g == "button" || g == "click") return Click;
    return nullptr;
}

}  // namespace

std::vector<float> Synthesizer::Generate(const std::string& generator, float seconds, float pitch,
                                         const std::string& theme) {
    if (generator == "music") return MusicSynth::Render(theme, seconds);
    Shape shape = ShapeOf(generator);
    if (!shape) {
        Log::Warning("unknown sound generator \"{}\": a plain blip stands in", generator);
        shape = Blip;
    }
    std::vector<float> out(std::size_t(std::max(seconds, 0.0f) * kRate));
    Noise noise;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = std::clamp(shape(float(i) / kRate, seconds, pitch, noise), -1.0f, 1.0f);
    // A few milliseconds of fade at the end so that a cut never clicks.
    std::size_t fade = std::min<std::size_t>(out.size(), kRate / 200);
    for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= float(i) / float(fade);
    return out;
}

std::vector<float> Synthesizer::Render(const AudioClip& clip) {
    if (!clip.samples.empty()) {
        int ch = std::max(clip.channels, 1);
        std::vector<float> mono(clip.samples.size() / std::size_t(ch));
        for (std::size_t i = 0; i < mono.size(); ++i)
            for (int c = 0; c < ch; ++c)
                mono[i] += clip.samples[i * std::size_t(ch) + std::size_t(c)] / float(ch);
        return mono;
    }
    if (clip.generator == "weapon") {
        for (const std::string& problem : ShotSynth::Problems(clip.params))
            Log::Warning("clip \"{}\": {}", clip.name, problem);
        return ShotSynth::Render(clip.params, clip.length, kRate);
    }
    float pitch = clip.params.value("pitch", 1.0f);
    if (pitch > 20) pitch /= 440.0f;  // given as a frequency in hertz
    return Generate(clip.generator, clip.length, pitch, clip.params.value("theme", "battle"));
}

}  // namespace arena::app
