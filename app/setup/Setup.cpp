#include "app/setup/Setup.h"

#include "engine/EngineSetup.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"

namespace arena::app {

void RegisterTypes() {
    RegisterEngineTypes(TypeRegistry::Global());
    game::RegisterGameTypes(TypeRegistry::Global());
}

void SetupWorld(World& world) {
    RegisterTypes();
    InstallEngineSystems(world);
}

}  // namespace arena::app
