/*
 * Renders a named theme into samples by adding up decaying sine voices. Sample works from the time
 * alone and keeps no state between calls, so Render can fill the buffer in a plain loop.
 */
#include "app/audio/MusicSynth.h"

#include "app/audio/Synthesizer.h"

#include <array>
#include <cmath>

namespace arena::app {
namespace {

constexpr float kTau = 6.2831853f;

struct Theme {
    float bpm;
    std::array<int, 4> roots;  ///< semitones from A2 per bar
    bool minor;
    float drive;  ///< 0 calm .. 1 driving
};

// A name that is neither "menu" nor "start" gets the fast minor theme.
Theme ThemeOf(const std::string& name) {
    if (name == "menu") return {84, {0, 5, 3, 7}, false, 0.1f};
    if (name == "start") return {110, {3, 10, 8, 5}, false, 0.5f};
    return {132, {0, 8, 3, 10}, true, 1.0f};
}

// Twelve semitones double the frequency: 0 gives 110 Hz, 12 gives 220 Hz.
float Note(int semitones) {
    return 110.0f * std::pow(2.0f, float(semitones) / 12.0f);
}

float Voice(float f, float t) {
    return std::sin(kTau * f * t) + 0.3f * std::sin(kTau * 2 * f * t);
}

float Sample(const Theme& th, float t) {
    float beat = 60.0f / th.bpm, bar = beat * 4;
    int root = th.roots[std::size_t(int(t / bar) % 4)];
    // Time since the last beat and eighth; both fall back to 0 there, which strikes the decaying
    // voices anew.
    float inBeat = std::fmod(t, beat), inEighth = std::fmod(t, beat / 2);
    int step = int(t / (beat / 2)) % 4;
    static constexpr int kMajor[4] = {0, 4, 7, 12}, kMinor[4] = {0, 3, 7, 12};
    int interval = (th.minor ? kMinor : kMajor)[step];
    float bass = 0.35f * Voice(Note(root - 12), t) * std::exp(-inBeat * 3);
    float arp = 0.18f * Voice(Note(root + 12 + interval), t) * std::exp(-inEighth * 8);
    float pad = 0.08f * (std::sin(kTau * Note(root) * t) + std::sin(kTau * Note(root + 7) * t));
    float kick = th.drive * 0.5f * std::sin(kTau * 55 * t * (1 + std::exp(-inBeat * 40))) *
                 std::exp(-inBeat * 14);
    return 0.7f * (bass + arp + pad + kick);
}

}  // namespace

std::vector<float> MusicSynth::Render(const std::string& name, float seconds) {
    Theme th = ThemeOf(name);
    float bar = 240.0f / th.bpm;
    // Rounds to whole bars, at least one, so the music ends on a bar line. At 132 bpm a bar lasts
    // 1.82 seconds: 8 seconds make 4.4 bars, rounded to 4, or 7.27 seconds.
    float bars = std::max(1.0f, std::round(seconds / bar));
    std::vector<float> out(std::size_t(bars * bar * Synthesizer::kRate));
    // tanh flattens the peaks and keeps samples between -1 and 1.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = std::tanh(Sample(th, float(i) / Synthesizer::kRate));
    return out;
}

}  // namespace arena::app
