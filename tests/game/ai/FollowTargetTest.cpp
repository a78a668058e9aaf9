// The follow camera: it takes the living player when it has no target, lets a dead player go,
// and follows whatever ChanageTarget names.

#include "support/RunTestContext.h"

namespace arena::test {
namespace {

class Follow : public RunTestContext {
protected:
    void SetUp() override {
        BuildLevel();
        follow->offset = {0, 10, -5};
        Step();
    }
};

TEST_F(Follow, TakesTheLivingPlayerAndClosesIn) {
    RunFor(2);
    EXPECT_EQ(follow->target.Get(), &player()->transform());
    const Vector3 expected = spawnPoint->transform().position() + Vector3(0, 10, -5);
    EXPECT_LT(math::Distance(follow->transform().position(), expected), 0.01f);
}

TEST_F(Follow, LetsADeadPlayerGo) {
    RunFor(0.1);
    player()->characterState = game::CharacterConditions::Dead;
    Step();
    EXPECT_FALSE(follow->target);
}

TEST_F(Follow, KeepsAnExplicitTarget) {
    GameObject* other = Make("Other");
    other->AddComponent<game::Character>();
    follow->ChanageTarget(other->GetComponent<game::Character>());
    player()->characterState = game::CharacterConditions::Dead;
    Step();
    EXPECT_EQ(follow->target.Get(), &other->transform());
}

}  // namespace
}  // namespace arena::test
