#pragma once
// Synthesizer: the game's sounds, made by the program from a clip's generator id and
// parameters (assets/data/clips/*.json): gun shots, lasers, explosions, hits, coins and
// pickups, button clicks, and the menu, level ("battle") and start themes. Deterministic:
// the same clip always gives the same samples. Each weapon's shot comes from ShotSynth. Mono floats in [-1, 1] at kRate.

#include <string>
#include <vector>

namespace arena {
class AudioClip;
}

namespace arena::app {

class Synthesizer {
public:
    static constexpr int kRate = 44100;

    /// The clip's samples: its own if it brings them (mixed down to mono), else synthesised.
    /// An unknown generator gives a short neutral blip and a warning, never silence.
    static std::vector<float> Render(const AudioClip& clip);
    static std::vector<float> Generate(const std::string& generator, float seconds, float pitch,
                                       const std::string& theme);
};

}  // namespace arena::app
