#include "engine/content/SceneManager.h"

#include "engine/content/AssetPaths.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TemplateStore.h"
#include "engine/core/Log.h"

namespace arena {

SceneManager& SceneManager::Current() {
    World& w = World::Current();
    if (auto* s = w.FindSystem<SceneManager>()) return *s;
    return w.AddSystem<SceneManager>();
}

void SceneManager::LoadScene(const std::string& name) { Current().pending_ = name; }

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
    auto listeners = loadedListeners_;
    for (auto& l : listeners) l(name);
}

void SceneManager::Fail(AsyncOperation& op, const std::string& why) {
    Log::Error("scene {} could not be loaded:\n{}", op.scene_, why);
    for (auto& r : op.roots_)
        if (r) World::Current().DestroyImmediate(r.Get());
    op.roots_.clear();
    op.error_ = why;
    op.done_ = true;
    op.stage_ = AsyncOperation::Stage::Done;
}

void SceneManager::Step(AsyncOperation& op) {
    using Stage = AsyncOperation::Stage;
    World& world = World::Current();
    try {
        const std::string file = AssetPaths::Scene(op.scene_).string();
        switch (op.stage_) {
            case Stage::Read:
                op.doc_ = ReadJsonFile(file);
                op.templates_ = SceneLoader::TemplatesNamed(op.doc_);
                op.progress_ = 0.1f;
                op.stage_ = Stage::Templates;
                break;
            case Stage::Templates:
                if (op.nextTemplate_ < op.templates_.size()) {
                    TemplateStore::Current().Get(op.templates_[op.nextTemplate_++]);
                    op.progress_ = 0.1f + 0.7f * float(op.nextTemplate_) / float(op.templates_.size());
                    break;
                }
                for (GameObject* g : SceneLoader::Build(world, op.doc_, file)) op.roots_.emplace_back(g);
                op.doc_ = nullptr;
                op.progress_ = 0.9f;
                op.stage_ = Stage::Ready;
                [[fallthrough]];
            case Stage::Ready:
                if (!op.allowSceneActivation) break;
                {
                    std::vector<GameObject*> roots;
                    for (auto& r : op.roots_) roots.push_back(r.Get());
                    SceneLoader::Activate(world, op.scene_, roots);
                }
                op.roots_.clear();
                op.progress_ = 1;
                op.done_ = true;
                op.stage_ = Stage::Done;
                Activated(op.scene_);
                break;
            case Stage::Done: break;
        }
    } catch (const ContentError& e) {
        Fail(op, e.what());
    }
}

void SceneManager::EndFrame() {
    if (!pending_.empty()) {
        std::string name = std::move(pending_);
        pending_.clear();
        try {
            LoadSceneNow(name);
        } catch (const ContentError& e) {
            Log::Error("scene {} could not be loaded:\n{}", name, e.what());
        }
    }
    auto loads = loads_;
    for (auto& op : loads) Step(*op);
    std::erase_if(loads_, [](auto& op) { return op->isDone(); });
}

}  // namespace arena
