// Every test runs with the engine's and the game's component types registered, and with the
// player's data folder pointed at a private temporary folder.

#include "engine/EngineSetup.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/DataDirectory.h"
#include "game/GameTypes.h"
#include "support/ScratchFolder.h"
#include "support/WorldTestContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override {
        arena::RegisterEngineTypes(arena::TypeRegistry::Global());
        arena::game::RegisterGameTypes(arena::TypeRegistry::Global());
        arena::TypeRegistry::Global().Register<arena::test::Spy>("Spy");
        folder_ = std::make_unique<arena::test::ScratchFolder>("arena-test");
        arena::DataDirectory::SetOverride(folder_->Path());
    }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<arena::test::ScratchFolder> folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace
