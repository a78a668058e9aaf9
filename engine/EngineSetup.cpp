#include "engine/EngineSetup.h"

#include "engine/ads/Advertisement.h"
#include "engine/ads/RegisterAdsTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/SceneManager.h"
#include "engine/content/TemplateStore.h"
#include "engine/core/Rotator.h"
#include "engine/core/ScaleCurve.h"
#include "engine/core/Spawner.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/RegisterNavTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/ui/ClickByPath.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/UiSystem.h"

namespace arena {
namespace {

/// The scenario step "ad": how the next advertisement shown (of `placement`, any when not
/// given) ends: "completed" (watched to the end), "skipped" (closed as soon as the player
/// may) or "failed" (it cannot be shown; `error` names the service's error).
std::string ScriptAd(World&, const nlohmann::json& step) {
    static const std::map<std::string, AdShowOutcome> outcomes{{"completed", AdShowOutcome::Watch},
                                                               {"skipped", AdShowOutcome::Skip},
                                                               {"failed", AdShowOutcome::Fail}};
    const auto outcome = outcomes.find(step.value("outcome", ""));
    if (outcome == outcomes.end())
        return "\"outcome\" must be \"completed\", \"skipped\" or \"failed\"";
    nlohmann::json show = {
        {"placement", step.value("placement", "*")},
        {"outcome", EnumNames<AdShowOutcome>::names[std::size_t(outcome->second)]}};
    if (step.contains("error")) show["error"] = step["error"];
    try {
        Advertisement::Script(nlohmann::json{{"shows", {show}}});
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

}  // namespace

void RegisterEngineTypes(TypeRegistry& r) {
    r.Register<Transform>("Transform");
    r.Register<Rotator>("Rotator");
    r.Register<ScaleCurve>("ScaleCurve");
    r.Register<Spawner>("Spawner");
    RegisterUiTypes(r);
    RegisterPhysicsTypes(r);
    RegisterNavTypes(r);
    RegisterRenderTypes(r);
    RegisterAnimTypes(r);
    RegisterAudioTypes(r);
    RegisterAdsTypes(r);
    ScenarioRunner::RegisterStep("click", {"path"}, [](World& world, const nlohmann::json& step) {
        std::string error;
        if (!step.contains("path") || !step["path"].is_string())
            return std::string("click needs a \"path\"");
        ClickByPath(world, step["path"].get<std::string>(), &error);
        return error;
    });
    ScenarioRunner::RegisterStep("ad", {"outcome", "placement", "error"}, ScriptAd);
}

void InstallEngineSystems(World& world) {
    world.time().fixedDeltaTime = ProjectSettings::Current().fixedTimestep;
    // The order systems are added is the order their frame hooks run: input is read first,
    // widgets route it next, physics steps, and scene loads happen after everything else.
    world.AddSystem<Input>();
    UiSystem::Of(world);
    PhysicsWorld::Of(world);
    Navigation::Of(world);
    world.AddSystem<TemplateStore>();
    world.AddSystem<SceneManager>().AddPreparer(&Navigation::PrepareScene);
}

}  // namespace arena
