// The spawner: its first copy after a delay of its own, then one per interval; a spawner at a
// fixed point draws no random number, so placing one leaves the game's random sequence alone.

#include "engine/core/Spawner.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

class Spawning : public WorldTestContext {
protected:
    GameObject* prefab = world->CreateStaged("Drop");
    Spawner* spawner = nullptr;

    void SetUp() override {
        world->MakeTemplate(*prefab);
        spawner = Make("Spawner")->AddComponent<Spawner>();
        spawner->prefab = prefab;
        spawner->interval = 60;
        spawner->delay = 20;
    }
};

TEST_F(Spawning, TheFirstCopyComesAfterTheDelayThenOneAnInterval) {
    RunFor(19.9);
    EXPECT_EQ(spawner->spawned, 0);
    RunFor(0.2);
    EXPECT_EQ(spawner->spawned, 1);
    RunFor(59.8);
    EXPECT_EQ(spawner->spawned, 1);
    RunFor(0.2);
    EXPECT_EQ(spawner->spawned, 2) << "one interval after the first";
}

TEST_F(Spawning, WithoutASpreadNoRandomNumberIsDrawn) {
    Random::InitState(7);
    const float first = Random::Value();
    Random::InitState(7);
    spawner->SpawnOne();
    EXPECT_EQ(spawner->spawned, 1);
    EXPECT_FLOAT_EQ(Random::Value(), first);
}

}  // namespace
}  // namespace arena::test
