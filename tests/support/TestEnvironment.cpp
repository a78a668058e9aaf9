// Every test runs with the engine's and the game's component types registered, and with the
// player's data folder pointed at a private temporary folder.

#include "engine/EngineSetup.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/DataDirectory.h"
#include "game/GameTypes.h"
#include "support/WorldTestContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override {
        arena::RegisterEngineTypes(arena::TypeRegistry::Global());
        arena::game::RegisterGameTypes(arena::TypeRegistry::Global());
        arena::TypeRegistry::Global().Register<arena::test::Spy>("Spy");
        std::string pattern = (std::filesystem::temp_directory_path() / "arena-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
        arena::DataDirectory::SetOverride(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }

private:
    std::filesystem::path folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace
