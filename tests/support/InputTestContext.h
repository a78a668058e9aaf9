#pragma once
// A world with Input as its first system, fed through a script or the direct setters.

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "support/WorldTestContext.h"

namespace arena::test {

class InputTestContext : public WorldTestContext {
protected:
    Input& input = Input::Of(*world);
    ScriptedInput& script = input.AddSource<ScriptedInput>();

    /// Steps frames until the script has nothing left to do.
    void RunScript(double dt = kDt) {
        while (!script.done()) Step(1, dt);
    }
};

}  // namespace arena::test
