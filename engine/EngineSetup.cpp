#include "engine/EngineSetup.h"

#include "engine/ads/RegisterAdsTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/SceneManager.h"
#include "engine/content/TemplateStore.h"
#include "engine/core/Rotator.h"
#include "engine/core/Spawner.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/RegisterRenderTypes.h"

namespace arena {

void RegisterEngineTypes(TypeRegistry& r) {
    r.Register<Transform>("Transform");
    r.Register<Rotator>("Rotator");
    r.Register<Spawner>("Spawner");
    RegisterRenderTypes(r);
    RegisterAnimTypes(r);
    RegisterAudioTypes(r);
    RegisterAdsTypes(r);
}

void InstallEngineSystems(World& world) {
    world.time().fixedDeltaTime = ProjectSettings::Current().fixedTimestep;
    world.AddSystem<Input>();
    world.AddSystem<TemplateStore>();
    world.AddSystem<SceneManager>();
}

}  // namespace arena
