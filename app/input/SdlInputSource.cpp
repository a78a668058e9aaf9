/*
 * Replays the queued SDL events into the input state in arrival order, then lets a focus loss
 * override whatever they pressed.
 */
#include "app/input/SdlInputSource.h"

#include "engine/core/Screen.h"

namespace arena::app {

void SdlInputSource::Feed(InputState& state) {
    for (const SDL_Event& e : pending_) devices_.Apply(e, state, Screen::width(), Screen::height());
    pending_.clear();
    state.fingerPointer = !devices_.pointsWithMouse();
    if (focusLost_) state.ReleaseAll(), state.focusLost = true;
    focusLost_ = false;
}

}  // namespace arena::app
