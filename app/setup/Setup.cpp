/*
 * Prepares a world by registering the engine and game types in the global registry before
 * installing the engine systems, and names the data files a run depends on.
 */
#include "app/setup/Setup.h"

#include "engine/EngineSetup.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"
#include "game/GameTypes.h"
#include "game/record/PlayerStats.h"

#include <filesystem>

namespace arena::app {

void RegisterTypes() {
    RegisterEngineTypes(TypeRegistry::Global());
    game::RegisterGameTypes(TypeRegistry::Global());
}

void SetupWorld(World& world) {
    // Runs again for every world set up, so registering the same types twice must stay harmless.
    RegisterTypes();
    InstallEngineSystems(world);
}

std::vector<std::string> RunDataFiles() {
    const std::filesystem::path folder = DataDirectory::Path();
    const std::filesystem::path record = game::PlayerStats::RecordFolder() / "playerData.bin";
    // generic_string keeps forward slashes, so the names read the same on every platform.
    return {std::filesystem::relative(Preferences::File(), folder).generic_string(),
            std::filesystem::relative(record, folder).generic_string()};
}

}  // namespace arena::app
