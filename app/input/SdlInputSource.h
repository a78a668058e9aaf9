#pragma once
// SdlInputSource: the window's devices as an input source. The frame loop hands it the SDL
// events of each frame; Input's Feed at the start of the next world frame applies them in
// order, so a press and release within one frame still reads as a tap.

#include "app/input/DeviceInput.h"
#include "engine/input/InputSource.h"

#include <vector>

namespace arena::app {

class SdlInputSource final : public InputSource {
public:
    void Queue(const SDL_Event& e) { pending_.push_back(e); }
    /// Lets go of every key and finger (the window lost focus: their releases never come).
    void ReleaseAll() { releaseAll_ = true; }
    void Feed(InputState& state) override;
    bool pointsWithMouse() const { return devices_.pointsWithMouse(); }

private:
    DeviceInput devices_;
    std::vector<SDL_Event> pending_;
    bool releaseAll_ = false;
};

}  // namespace arena::app
