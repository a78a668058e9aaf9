#pragma once
// InputSource: where input comes from. Input asks every source, in the order they were added,
// to bring the state up to date at the start of each frame. The app's devices (SDL events), a
// script (tests, scenarios) and a recorded run are sources; a later source sees and may
// overwrite what an earlier one wrote, so a replay added last has the final word.

#include "engine/input/InputState.h"

namespace arena {

class InputSource {
public:
    virtual ~InputSource() = default;
    /// Edits `state`, which still holds what the last frame saw (held keys stay held).
    virtual void Feed(InputState& state) = 0;
};

}  // namespace arena
