#include "app/input/SdlInputSource.h"

#include "engine/core/Screen.h"

namespace arena::app {

void SdlInputSource::Feed(InputState& state) {
    for (const SDL_Event& e : pending_) devices_.Apply(e, state, Screen::width(), Screen::height());
    pending_.clear();
    if (releaseAll_) state.ReleaseAll();
    releaseAll_ = false;
}

}  // namespace arena::app
