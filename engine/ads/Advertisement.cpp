/*
 * Forwards the game's static calls to one AdService per world, created on first use from the
 * settings file. Initialize, Load and Show first make sure the hidden runner object exists, since
 * without its ticks no delay would pass and no report would arrive.
 */
#include "engine/ads/Advertisement.h"

#include "engine/ads/AdPanelView.h"
#include "engine/ads/AdsRunner.h"
#include "engine/content/AssetPaths.h"
#include "engine/content/ContentError.h"
#include "engine/core/Core.h"

#include <filesystem>

namespace arena {

namespace {
ClassWide<Ref<GameObject>> runner;

AdServiceSettings LoadSettings() {
    std::filesystem::path file = AssetPaths::Data("ads");
    std::error_code ec;
    // With the error_code overload, a failed lookup counts as no file and gives the defaults
    // instead of throwing.
    if (!std::filesystem::exists(file, ec)) return {};
    try {
        return AdServiceSettings::FromJson(ReadJsonFile(file));
    } catch (const FieldError& e) {
        throw ContentError(file.string() + ": " + e.what());
    }
}
}  // namespace

AdService& Advertisement::Service() {
    auto& held = service_.get();
    if (!held) held = std::make_shared<AdService>(LoadSettings());
    return *held;
}

void Advertisement::EnsureRunner() {
    // Without a current world nothing is made, and a later call tries again.
    if (runner.get() || !World::TryCurrent()) return;
    GameObject* g = World::Current().CreateGameObject("[Advertisement]");
    g->AddComponent<AdsRunner>();
    g->AddComponent<AdPanelView>();
    // Keeps the ticks coming across scene changes, so pending reports and a running countdown
    // survive them.
    World::Current().DontDestroyOnLoad(*g);
    runner = Ref<GameObject>(g);
}

void Advertisement::Initialize(const std::string& gameId, bool testMode,
                               bool enablePerPlacementLoad, IAdsInitializationListener* listener) {
    EnsureRunner();
    Service().Initialize(gameId, testMode, enablePerPlacementLoad, listener);
}

void Advertisement::Load(const std::string& placementId, IAdsLoadListener* listener) {
    EnsureRunner();
    Service().Load(placementId, listener);
}

void Advertisement::Show(const std::string& placementId, IAdsShowListener* listener) {
    EnsureRunner();
    Service().Show(placementId, listener);
}

}  // namespace arena
