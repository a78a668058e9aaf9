#pragma once
// MusicSynth: the looping themes: a chord progression with bass, arpeggio and a light beat,
// per theme ("menu" calm, "battle" driving, "start" bright). Loops seamlessly: the length is
// rounded to whole bars.

#include <string>
#include <vector>

namespace arena::app {

class MusicSynth {
public:
    static std::vector<float> Render(const std::string& theme, float seconds);
};

}  // namespace arena::app
