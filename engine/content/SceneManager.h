#pragma once
// Scene loading by name. LoadScene switches at the end of the current frame; LoadSceneAsync
// prepares the scene over the following frames with progress from 0 to 1 and can hold back
// the switch (progress stops at 0.9 until allowSceneActivation is set).
//
// The "background" load is sliced over frames on the main thread rather than run on a thread:
// one step per frame (read the file, then one template per frame, then build), so that a run
// with the same inputs switches scenes on the same frame every time.

#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace arena {

class AsyncOperation {
public:
    /// 0 to 0.9 while loading, 0.9 while held back, 1 once the scene is active.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    /// Whether the loaded scene may replace the current one as soon as it is ready.
    bool allowSceneActivation = true;
    /// Why the load failed; empty while it goes well.
    const std::string& error() const { return error_; }
    const std::string& sceneName() const { return scene_; }

private:
    friend class SceneManager;
    enum class Stage { Read, Templates, Ready, Done };
    std::string scene_;
    Stage stage_ = Stage::Read;
    nlohmann::json doc_;
    std::vector<std::string> templates_;
    std::size_t nextTemplate_ = 0;
    std::vector<Ref<GameObject>> roots_;
    float progress_ = 0;
    bool done_ = false;
    std::string error_;
};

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
    void EndFrame() override;

private:
    void Step(AsyncOperation& op);
    void Fail(AsyncOperation& op, const std::string& why);
    void Activated(const std::string& name);

    std::string pending_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
    std::vector<std::function<void(const std::string&)>> loadedListeners_;
};

}  // namespace arena
