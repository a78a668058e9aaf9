// Feeds arbitrary text to the scenario runner. Every file is checked whole; one that reads and
// asks for few frames also runs (longer ones are checked only, to keep the fuzzer fast). Exit
// statuses other than 0, 1 and 2, an exception escaping, or a sanitizer report are bugs.

#include "engine/EngineSetup.h"
#include "engine/content/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scenario/ScenarioFile.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/JsonFile.h"
#include "game/GameTypes.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>

namespace {

constexpr double kFramesRun = 300;

// Frames the file asks for: its `until` and its advances.
double FramesAskedFor(const arena::ScenarioFile& file) {
    double frames = file.until / file.dt;
    for (const arena::ScenarioStep& s : file.steps)
        if (s.kind == "advance")
            frames += s.desc->contains("frames") ? (*s.desc)["frames"].get<double>()
                                                 : (*s.desc)["seconds"].get<double>() / file.dt;
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("ARENA_ASSET_DIR")) arena::AssetPaths::SetRoot(ARENA_SOURCE_ASSETS);
    arena::Log::SetMinimumLevel(arena::LogLevel::Error);
    std::string pattern = (std::filesystem::temp_directory_path() / "arena-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    arena::DataDirectory::SetOverride(pattern);  // saves a scenario makes stay here
    arena::RegisterEngineTypes(arena::TypeRegistry::Global());
    arena::game::RegisterGameTypes(arena::TypeRegistry::Global());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nlohmann::json scenario;
    try {
        scenario = arena::JsonFile::Parse({reinterpret_cast<const char*>(data), size});
        const arena::ScenarioFile file = arena::ScenarioFile::Read(scenario, {{"click", {"path"}}});
        if (FramesAskedFor(file) > kFramesRun) return 0;
    } catch (const arena::JsonError&) {
        return 0;
    } catch (const arena::ScenarioError&) {
        return 0;
    }
    std::ostringstream out;
    const int status = arena::ScenarioRunner::Run(scenario, "fuzz.json", out, arena::InstallEngineSystems);
    if (status < 0 || status > 2) std::abort();
    return 0;
}
