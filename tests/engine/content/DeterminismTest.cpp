/*
 * Runs the sandbox scene in a fresh world for each seed and compares the path and pose of every
 * object as text.
 */
#include "app/setup/Setup.h"
#include "engine/content/SceneManager.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

/// Every object's name and pose after running the sandbox for `frames` with `seed`.
std::vector<std::string> RunSandbox(std::uint64_t seed, int frames) {
    World world;
    app::SetupWorld(world);
    // Seeded before the load, so that numbers drawn while the scene is set up follow the seed too.
    Random::InitState(seed);
    SceneManager::LoadSceneNow("Sandbox");
    world.Frames(frames, 1.0 / 300.0);
    std::vector<std::string> state;
    world.ForEachObject([&](GameObject& g) {
        Vector3 p = g.transform().position();
        Quaternion q = g.transform().rotation();
        // A plain {} prints a float with enough digits to read back the same value, so rounding
        // hides no difference.
        state.push_back(fmt::format("{} {} {} {} {} {} {} {}", g.Path(), p.x, p.y, p.z, q.x, q.y, q.z, q.w));
    });
    return state;
}

TEST(Determinism, SameSeedGivesTheSameRunBitForBit) {
    auto a = RunSandbox(7, 1500);
    auto b = RunSandbox(7, 1500);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, RunSandbox(8, 1500)) << "the seed must matter, or this test proves nothing";
}

}  // namespace
}  // namespace arena::test
