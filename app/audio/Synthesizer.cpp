/*
 * Turns a clip into mono samples. Render mixes down samples the clip brings along, sends "weapon"
 * clips to ShotSynth and passes the rest to Generate. Generate leaves music to MusicSynth and
 * otherwise picks a Shape, a function giving the sound's value at one moment, and calls it for
 * each sample. The noise and its low-passed copy are the state shared between those calls, so they
 * must run in time order, and a fresh Noise per clip keeps the result repeatable.
 */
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
    // Must not be zero: xorshift would stay there and Next would return -1 for ever.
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
    // The phase's slope gives a pitch of 180 * (1 - 6t) Hz, down to zero at a sixth of a second,
    // when the decay has left under 1%.
    float body = std::sin(kTau * pitch * 180 * t * (1 - t * 3)) * std::exp(-t * 30);
    return 0.6f * n.Next() * std::exp(-t * 40) + 0.5f * body;
}
float Laser(float t, float, float pitch, Noise&) {
    // Runs from 1400 to 300 over the first quarter second, then holds.
    float f = pitch * (1400 - 1100 * std::min(t * 4, 1.0f));
    return 0.45f * (std::sin(kTau * f * t) > 0 ? 1.0f : -1.0f) * std::exp(-t * 3);
}
float Explosion(float t, float, float, Noise& n) {
    // Moves 6% of the way to new noise per sample, which leaves a weak, dark signal; hence the
    // gain of 3 below. The hiss takes a second draw of its own.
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
// The survival sounds: a shield's ring, a fall, the dash, the buff choice, panels, a heal.
float Block(float t, float, float pitch, Noise&) {
    float ring = std::sin(kTau * 1760 * pitch * t) + 0.5f * std::sin(kTau * 2637 * pitch * t);
    // The last factor ramps up over 2.5 ms, so the ring does not start with a click.
    return 0.3f * ring * std::exp(-t * 14) * std::min(t * 400, 1.0f);
}
float Death(float t, float length, float pitch, Noise& n) {
    // Falls from 320 to 100 over the clip's length, passing 210 halfway. The lower bound on the
    // length avoids dividing by zero.
    float f = pitch * (320 - 220 * std::min(t / std::max(length, 0.01f), 1.0f));
    n.low += (n.Next() - n.low) * 0.1f;
    return (0.35f * std::sin(kTau * f * t) + 0.5f * n.low) * std::exp(-t * 4);
}
float Whoosh(float t, float length, float, Noise& n) {
    // Noise whose low-pass opens and closes: air rushing past.
    float x = std::min(t / std::max(length, 0.01f), 1.0f);
    // The filter opens from 0.05 to 0.35 at the middle and closes again; the same half sine shapes
    // the loudness, so both ends are silent.
    n.low += (n.Next() - n.low) * (0.05f + 0.3f * std::sin(3.14159f * x));
    return 1.2f * n.low * std::sin(3.14159f * x);
}
float Chime(float t, float, float pitch, Noise&) {
    // Three rising notes of a major chord, each ringing on.
    float out = 0;
    const float notes[] = {523.25f, 659.25f, 783.99f};
    for (int i = 0; i < 3; ++i) {
        // Each note's own clock: they start at 0, 0.07 and 0.14 s, and a note not yet started adds
        // nothing.
        float u = t - 0.07f * float(i);
        if (u > 0) out += std::sin(kTau * notes[i] * pitch * u) * std::exp(-u * 7);
    }
    return 0.22f * out;
}
float Panel(float t, float, float pitch, Noise&) {
    float f = pitch * (t < 0.05f ? 520 : 780);
    return 0.25f * std::sin(kTau * f * t) * std::exp(-t * 18) * std::min(t * 300, 1.0f);
}
float Sparkle(float t, float, float pitch, Noise&) {
    // With f itself rising, the pitch heard is 880 + 1800t Hz, so 1060 Hz at 0.1 s. The second
    // sine below makes the level flutter between 0.2 and 1, 24 times a second.
    float f = pitch * (880 + 900 * t);
    return 0.25f * std::sin(kTau * f * t) * (0.6f + 0.4f * std::sin(kTau * 24 * t)) *
           std::exp(-t * 5);
}
float Blip(float t, float, float pitch, Noise&) {
    return 0.3f * std::sin(kTau * 440 * pitch * t) * std::exp(-t * 12);
}

// Null means an unknown id, which Generate replaces with Blip. "music" and "weapon" are absent
// because they are handled before this lookup.
Shape ShapeOf(const std::string& g) {
    if (g == "shot") return Shot;
    if (g == "laser") return Laser;
    if (g == "explosion") return Explosion;
    if (g == "coin" || g == "pickup") return Coin;
    if (g == "hit") return Hit;
    if (g == "button" || g == "click") return Click;
    if (g == "block") return Block;
    if (g == "death") return Death;
    if (g == "whoosh") return Whoosh;
    if (g == "chime") return Chime;
    if (g == "panel") return Panel;
    if (g == "sparkle") return Sparkle;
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
    // Counts back from the end, so the very last sample becomes 0. The fade is 220 samples, or the
    // whole clip if that is shorter.
    for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= float(i) / float(fade);
    return out;
}

std::vector<float> Synthesizer::Render(const AudioClip& clip) {
    // Samples the clip brings win over its generator. They keep their own rate, which VoiceMixer
    // allows for.
    if (!clip.samples.empty()) {
        int ch = std::max(clip.channels, 1);
        // Whole frames only: 7 samples in stereo give 3, and the odd one is dropped.
        std::vector<float> mono(clip.samples.size() / std::size_t(ch));
        for (std::size_t i = 0; i < mono.size(); ++i)
            for (int c = 0; c < ch; ++c)
                mono[i] += clip.samples[i * std::size_t(ch) + std::size_t(c)] / float(ch);
        return mono;
    }
    if (clip.generator == "weapon") {
        // Problems are logged but do not stop the sound: ShotSynth clamps or falls back to
        // defaults.
        for (const std::string& problem : ShotSynth::Problems(clip.params))
            Log::Warning("clip \"{}\": {}", clip.name, problem);
        return ShotSynth::Render(clip.params, clip.length, kRate);
    }
    float pitch = clip.params.value("pitch", 1.0f);
    // So 880 becomes 2, an octave up, while 1.5 is taken as a multiplier already.
    if (pitch > 20) pitch /= 440.0f;  // given as a frequency in hertz
    return Generate(clip.generator, clip.length, pitch, clip.params.value("theme", "battle"));
}

}  // namespace arena::app
