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
    /// The window lost the focus: lets go of every key and finger (their releases never come)
    /// and tells the next frame (the pause menu opens).
    void LoseFocus() { focusLost_ = true; }
    /// Also says whether the pointer is a finger (InputState::fingerPointer).
    void Feed(InputState& state) override;

private:
    DeviceInput devices_;
    std::vector<SDL_Event> pending_;
    bool focusLost_ = false;
};

}  // namespace arena::app
