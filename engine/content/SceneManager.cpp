/*
 * Scene switches happen in EndFrame: a name queued by LoadScene is loaded whole first, then each
 * asynchronous load moves on by one unit of work. An operation goes through Read, Templates,
 * Build, Steps, Ready and Done, skipping Templates or Steps when there are none, and carries all
 * its state between frames itself. A ContentError in a unit ends the operation through Fail. Loads
 * of both kinds that succeed end in Activated, which tells the listeners.
 */
#include "engine/content/SceneManager.h"

#include "engine/content/AssetPaths.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TemplateStore.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <chrono>

namespace arena {
namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

std::string DescribeTimings(const AsyncOperation& op) {
    std::string out;
    double total = 0;
    for (const auto& [what, ms] : op.timings()) {
        out += fmt::format("{}{} {:.1f} ms", out.empty() ? "" : ", ", what, ms);
        total += ms;
    }
    return fmt::format("{:.1f} ms of work over {} units ({})", total, op.unitCount(), out);
}

}  // namespace

// The manager is added to the current world on first use, so queued loads, listeners and preparers
// belong to that world.
SceneManager& SceneManager::Current() {
    World& w = World::Current();
    if (auto* s = w.FindSystem<SceneManager>()) return *s;
    return w.AddSystem<SceneManager>();
}

// Only the last name asked for before EndFrame is loaded; an empty name counts as no request.
void SceneManager::LoadScene(const std::string& name) { Current().pending_ = name; }

// Only queues the operation. The file is first read in a later EndFrame step, so a wrong scene
// ends up in the operation's error and is not thrown here.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    Current().loads_.push_back(op);
    return op;
}

std::string SceneManager::GetActiveSceneName() { return World::Current().activeScene().name; }

void SceneManager::LoadSceneNow(const std::string& name) {
    SceneManager& sm = Current();
    SceneLoader::LoadNow(World::Current(), name);
    sm.Activated(name);
}

void SceneManager::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    Current().loadedListeners_.push_back(std::move(listener));
}

void SceneManager::Activated(const std::string& name) {
    // Works on a copy, so a listener may add another one during the calls; the new one is first
    // called for the next scene.
    auto listeners = loadedListeners_;
    for (auto& l : listeners) l(name);
}

void SceneManager::Fail(AsyncOperation& op, const std::string& why) {
    Log::Error("scene {} could not be loaded:\n{}", op.scene_, why);
    // A root may have been destroyed since it was built, which leaves its reference empty. The
    // others are removed here because the scene will never be activated.
    for (auto& r : op.roots_)
        if (r) World::Current().DestroyImmediate(r.Get());
    op.roots_.clear();
    op.steps_.clear();
    op.error_ = why;
    // Set on failure too, so that EndFrame drops the operation; error_ keeps the reason.
    op.done_ = true;
    op.stage_ = AsyncOperation::Stage::Done;
}

void AsyncOperation::Finished(const std::string& what, double ms) {
    ++unitsDone_;
    progress_ = 0.9f * (float(unitsDone_) / float(units_));  // exactly 0.9 once all are done
    // Units with the same label share one entry, so five templates show up as a single "templates"
    // time.
    for (auto& [name, total] : timings_)
        if (name == what) return void(total += ms);
    timings_.emplace_back(what, ms);
}

void SceneManager::Read(AsyncOperation& op, const std::string& file) {
    op.doc_ = ReadJsonFile(file);
    op.templates_ = SceneLoader::TemplatesNamed(op.doc_);
    for (const ScenePreparer& p : preparers_) p(op.doc_, op.steps_);
    // The 2 stands for reading and building. With 3 templates and 1 step there are 6 units, so
    // progress is 0.15 after the read. The preparers must have added their steps by now, or the
    // total would be too small.
    op.units_ = int(2 + op.templates_.size() + op.steps_.size());
    op.stage_ =
        op.templates_.empty() ? AsyncOperation::Stage::Build : AsyncOperation::Stage::Templates;
}

void SceneManager::Build(AsyncOperation& op, const std::string& file) {
    // Roots are kept as references, not pointers, because frames pass before activation and an
    // object can be destroyed in between.
    for (GameObject* g : SceneLoader::Build(World::Current(), op.doc_, file))
        op.roots_.emplace_back(g);
    op.doc_ = nullptr;
    op.stage_ = op.steps_.empty() ? AsyncOperation::Stage::Ready : AsyncOperation::Stage::Steps;
}

void SceneManager::RunStep(AsyncOperation& op) {
    std::vector<GameObject*> roots;
    for (auto& r : op.roots_)
        if (r) roots.push_back(r.Get());
    op.steps_[op.nextStep_++].run(roots);
    if (op.nextStep_ == op.steps_.size()) op.stage_ = AsyncOperation::Stage::Ready;
}

void SceneManager::Activate(AsyncOperation& op) {
    std::vector<GameObject*> roots;
    for (auto& r : op.roots_) roots.push_back(r.Get());
    SceneLoader::Activate(World::Current(), op.scene_, roots);
    op.roots_.clear();
    op.steps_.clear();
    // The operation is marked complete before Activated runs, so listeners already see it as done.
    op.progress_ = 1;
    op.done_ = true;
    op.stage_ = AsyncOperation::Stage::Done;
    Log::Info("scene {} loaded in the background: {}", op.scene_, DescribeTimings(op));
    Activated(op.scene_);
}

void SceneManager::Step(AsyncOperation& op) {
    using Stage = AsyncOperation::Stage;
    const auto start = std::chrono::steady_clock::now();
    std::string what;
    try {
        const std::string file = AssetPaths::Scene(op.scene_).string();
        switch (op.stage_) {
            case Stage::Read:
                Read(op, file);
                what = "read";
                break;
            case Stage::Templates:
                // Get returns at once for a template that is already loaded, perhaps as part of an
                // earlier one; it still counts as a unit.
                TemplateStore::Current().Get(op.templates_[op.nextTemplate_++]);
                if (op.nextTemplate_ == op.templates_.size()) op.stage_ = Stage::Build;
                what = "templates";
                break;
            case Stage::Build:
                Build(op, file);
                what = "build";
                break;
            case Stage::Steps:
                // The label is taken first because RunStep advances nextStep_, which may then
                // point past the last step.
                what = op.steps_[op.nextStep_].what;
                RunStep(op);
                break;
            case Stage::Ready:
            case Stage::Done:
                break;
        }
    } catch (const ContentError& e) {
        return Fail(op, e.what());
    }
    // An operation waiting in Ready leaves the label empty, so the wait adds neither units nor
    // timings.
    if (!what.empty()) op.Finished(what, MillisecondsSince(start));
    // Checked after every step, so the switch can come in the same frame as the last unit, or in
    // whichever later frame finds allowSceneActivation set.
    if (op.stage_ == Stage::Ready && op.allowSceneActivation) Activate(op);
}

void SceneManager::EndFrame() {
    if (!pending_.empty()) {
        // Emptied before loading, so a LoadScene made by a listener during the load is kept for
        // the next EndFrame, and a scene that fails is not tried again.
        std::string name = std::move(pending_);
        pending_.clear();
        try {
            LoadSceneNow(name);
        } catch (const ContentError& e) {
            Log::Error("scene {} could not be loaded:\n{}", name, e.what());
        }
    }
    // A copy, because a listener or step may call LoadSceneAsync and grow loads_ during the loop;
    // such a load gets its first unit next frame.
    auto loads = loads_;
    for (auto& op : loads) Step(*op);
    std::erase_if(loads_, [](auto& op) { return op->isDone(); });
}

}  // namespace arena
