// Feeds arbitrary text to the data loaders as a scene, one object of the object format (what a
// template holds) or the project settings; the first byte picks which. Anything but a clean
// JsonError or ContentError escaping, or a sanitizer report, is a bug. Templates the text names
// come from the game's own assets (ARENA_ASSET_DIR, else the source tree's).

#include "engine/EngineSetup.h"
#include "engine/content/AssetPaths.h"
#include "engine/content/ContentError.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/storage/JsonFile.h"
#include "game/GameTypes.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

std::filesystem::path scratch;

void BuildScene(const nlohmann::json& doc) {
    arena::World world;
    for (arena::GameObject* root : arena::SceneLoader::Build(world, doc, "fuzz.json"))
        world.DestroyImmediate(root);
}

void ReadProject(std::string_view text) {
    const std::filesystem::path file = scratch / "project.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
    arena::ProjectSettings::Load(file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("ARENA_ASSET_DIR")) arena::AssetPaths::SetRoot(ARENA_SOURCE_ASSETS);
    arena::Log::SetMinimumLevel(arena::LogLevel::Error);
    arena::RegisterEngineTypes(arena::TypeRegistry::Global());
    arena::game::RegisterGameTypes(arena::TypeRegistry::Global());
    arena::ProjectSettings::SetCurrent(arena::ProjectSettings::Load(arena::AssetPaths::Project()));
    std::string pattern = (std::filesystem::temp_directory_path() / "arena-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    scratch = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 3) {
            case 0: BuildScene(arena::JsonFile::Parse(text)); break;
            case 1: BuildScene({{"objects", {arena::JsonFile::Parse(text)}}}); break;
            default: ReadProject(text); break;
        }
    } catch (const arena::JsonError&) {
    } catch (const arena::ContentError&) {
    } catch (const arena::FileError&) {
    }
    return 0;
}
