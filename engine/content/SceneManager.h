#pragma once
// Scene loading by name. LoadScene switches at the end of the current frame; LoadSceneAsync
// prepares the scene over the following frames with progress from 0 to 1 and can hold back
// the switch (progress stops at 0.9 until allowSceneActivation is set).
//
// The "background" load is sliced over frames on the main thread rather than run on a thread:
// one unit of work per frame (read the file, one template, build, each preparer's step; see
// AsyncOperation), so that a run with the same inputs switches scenes on the same frame every
// time, and the frames in between keep drawing the loading screen.

#include "engine/content/AsyncOperation.h"
#include "engine/core/World.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace arena {

class SceneManager final : public WorldSystem {
public:
    /// Replaces the active scene with `name` at the end of this frame.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::string GetActiveSceneName();
    /// Loads at once (start-up, tools, tests); throws ContentError when the scene is wrong.
    static void LoadSceneNow(const std::string& name);
    /// Called with the scene's name each time a scene has become active.
    static void AddSceneLoadedListener(std::function<void(const std::string&)> listener);

    static SceneManager& Current();
    /// Adds a system's preparer: every background load asks it for steps once it has read the
    /// scene file. Loads at once skip the steps (their systems do that work on first use).
    void AddPreparer(ScenePreparer preparer) { preparers_.push_back(std::move(preparer)); }
    void EndFrame() override;

private:
    void Step(AsyncOperation& op);
    void Read(AsyncOperation& op, const std::string& file);
    void Build(AsyncOperation& op, const std::string& file);
    void RunStep(AsyncOperation& op);
    void Activate(AsyncOperation& op);
    void Fail(AsyncOperation& op, const std::string& why);
    void Activated(const std::string& name);

    std::string pending_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
    std::vector<std::function<void(const std::string&)>> loadedListeners_;
    std::vector<ScenePreparer> preparers_;
};

}  // namespace arena
