#pragma once
// A world for the front end's tests: the engine's systems, scenes and templates written into a
// scratch asset folder, and a private data folder (record and preferences) per test.

#include "engine/EngineSetup.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "support/ScratchFolder.h"
#include "support/TempAssets.h"
#include "support/WorldTestContext.h"

#include <string>

namespace arena::test {

class FrontEndTestContext : public WorldTestContext {
protected:
    ScopedDataFolder data;
    TempAssets assets;

    void SetUp() override { InstallEngineSystems(*world); }
    Input& input() { return Input::Of(*world); }
    /// Presses a key for one frame and lets it go in the next.
    void Press(KeyCode key) {
        input().SetKey(key, true);
        Step();
        input().SetKey(key, false);
        Step();
    }
    /// Steps until the active scene is `name` (at most `frames` frames); whether it got there.
    bool StepUntilScene(const std::string& name, int frames = 600) {
        for (int i = 0; i < frames && SceneManager::GetActiveSceneName() != name; ++i) Step();
        return SceneManager::GetActiveSceneName() == name;
    }
};

}  // namespace arena::test
