#pragma once
// AsyncOperation: a scene loading in the background (SceneManager::LoadSceneAsync), and the
// steps other systems add to such a load.
//
// A load is a list of units of work, one per frame: read the scene file, load each template it
// names, build the scene's objects (staged: they exist but take part in nothing), then the
// steps that systems ask for on the built scene (the navigation mesh, the renderer's shaders
// and meshes). Progress is the share of units done, scaled to 0.9; it stays there while the
// activation is held back, and is 1 once the scene has replaced the current one.

#include "engine/core/Ref.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace arena {

class GameObject;

/// One unit of work a background load does on the scene it has built, before the scene may
/// become active.
struct SceneLoadStep {
    /// What the step does, for the log ("navigation mesh").
    std::string what;
    /// Runs once, on the built (staged) top-level objects of the scene.
    std::function<void(const std::vector<GameObject*>& roots)> run;
};

/// Looks at a scene file about to be built and adds the steps the scene needs.
using ScenePreparer =
    std::function<void(const nlohmann::json& scene, std::vector<SceneLoadStep>& steps)>;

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
    /// Units of work in all (known once the file is read) and done so far.
    int unitCount() const { return units_; }
    int unitsDone() const { return unitsDone_; }
    /// Wall milliseconds per kind of work so far ("read", "templates", "build", each step's
    /// `what`), in the order first done.
    const std::vector<std::pair<std::string, double>>& timings() const { return timings_; }

private:
    friend class SceneManager;
    enum class Stage { Read, Templates, Build, Steps, Ready, Done };
    void Finished(const std::string& what, double ms);

    std::string scene_;
    Stage stage_ = Stage::Read;
    nlohmann::json doc_;
    std::vector<std::string> templates_;
    std::size_t nextTemplate_ = 0;
    std::vector<SceneLoadStep> steps_;
    std::size_t nextStep_ = 0;
    std::vector<Ref<GameObject>> roots_;
    int units_ = 1;
    int unitsDone_ = 0;
    float progress_ = 0;
    bool done_ = false;
    std::string error_;
    std::vector<std::pair<std::string, double>> timings_;
};

}  // namespace arena
