// The freezing bullet: damage, then a freeze for its time on a figure acting freely, handed back
// to the condition it had; no freeze for a figure in another condition; a figure that dies or
// changes condition while frozen keeps what it got; a freeze of 0 lasts one frame.

#include "engine/physics/SphereCollider.h"
#include "game/health/ModelMaterialHandler.h"
#include "game/projectiles/FrozenProjectile.h"
#include "support/FigureModel.h"
#include "support/MovementTestContext.h"

namespace arena::test {
namespace {

using game::CharacterConditions;
using game::CharacterTypes;
using game::FrozenProjectile;

constexpr int kEnemyLayer = 10, kBulletLayer = 9;

class Freezing : public MovementTestContext {
protected:
    void SetUp() override { Ground({0, 0, 0}, {40, 1, 40}); }

    /// A figure standing 2 units ahead of the next shot, in `state`.
    game::Character* Target(CharacterTypes type, CharacterConditions state) {
        game::CharacterMovement* m = Figure({0, 0, 2}, type);
        m->gameObject().layer = kEnemyLayer;
        auto& c = CharacterOf(m);
        c.characterState = state;
        return &c;
    }
    /// A freezing bullet flying at the target: it hits within a few frames.
    Ref<FrozenProjectile> Fire(float frozenTime, int damage = 2) {
        // The bullet is fully set up before Awaken, including damage, direction and freeze time,
        // so its first frame already runs with the values of the test.
        GameObject* g = world->CreateStaged("FrozenBullet");
        g->layer = kBulletLayer;
        g->transform().SetPosition({0, 1, 0});
        auto* sphere = g->AddComponent<SphereCollider>();
        sphere->radius = 0.1f;
        sphere->isTrigger = true;
        // A kinematic body with a trigger collider is moved by its script and reports contacts
        // without physics pushing either side, so a target that moves was pushed by game code.
        g->AddComponent<Rigidbody>()->isKinematic = true;
        auto* p = g->AddComponent<FrozenProjectile>();
        p->targetLayerMask = LayerMask::Of({kEnemyLayer});
        p->speed = 20;
        // A real knockback value is set on purpose: the test that expects no push would prove
        // nothing with 0.
        p->knockBack = 5;
        p->SetDamage(damage);
        p->SetDirection({0, 0, 1});
        p->SetFrozenTime(frozenTime);
        world->Awaken(*g);
        return Ref<FrozenProjectile>(p);
    }
    /// Steps until the bullet is gone: the frame of the hit.
    void UntilHit(const Ref<FrozenProjectile>& p) {
        // Stops in the very frame the bullet disappears, so the times that tests run afterwards
        // count from the hit. The limit of 300 keeps a miss from looping forever. A failed
        // assertion here leaves only this helper, and the calling test carries on.
        for (int i = 0; i < 300 && p; ++i) Step();
        ASSERT_FALSE(p) << "the bullet never hit";
    }
    static int Health(game::Character* c) {
        return c->GetComponent<game::CharacterHealth>()->currentHealth;
    }
};

// The condition in `before` is both the starting state and the one expected at the end, whether or
// not a freeze comes between.
struct FreezeCase {
    const char* name;
    CharacterTypes type;
    CharacterConditions before;
    bool freezes;
};

class Takes : public Freezing, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(Takes, OnlyAFigureActingFreelyIsFrozenAndGetsItsConditionBack) {
    game::Character* c = Target(GetParam().type, GetParam().before);
    UntilHit(Fire(1.5f));
    EXPECT_EQ(Health(c), 98) << "the bullet always damages";
    EXPECT_EQ(c->characterState,
              GetParam().freezes ? CharacterConditions::Frozen : GetParam().before);
    // Stops 0.05 s short of the 1.5 s freeze, and the run after it ends 0.05 s past it, so both a
    // short and a long freeze would fail.
    RunFor(1.45);
    EXPECT_EQ(c->characterState,
              GetParam().freezes ? CharacterConditions::Frozen : GetParam().before);
    RunFor(0.1);
    EXPECT_EQ(c->characterState, GetParam().before);
}

// Acting freely depends on the type: it is ControlledMovement for a player and Normal for an AI
// figure, which is why a player in Normal is not frozen. The last row starts out frozen and must
// still be so after 1.55 s, which shows that the bullet started no thaw of its own.
INSTANTIATE_TEST_SUITE_P(
    FrozenProjectile, Takes,
    ::testing::Values(
        FreezeCase{"PlayerInControl", CharacterTypes::Player,
                   CharacterConditions::ControlledMovement, true},
        FreezeCase{"EnemyActing", CharacterTypes::AI, CharacterConditions::Normal, true},
        FreezeCase{"PlayerDashing", CharacterTypes::Player, CharacterConditions::Dashing, false},
        FreezeCase{"PlayerInNormal", CharacterTypes::Player, CharacterConditions::Normal, false},
        FreezeCase{"EnemyBorn", CharacterTypes::AI, CharacterConditions::Born, false},
        FreezeCase{"AlreadyFrozen", CharacterTypes::AI, CharacterConditions::Frozen, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Freezing, NoPushAndTheFreezeOutlivesTheBullet) {
    game::Character* c = Target(CharacterTypes::AI, CharacterConditions::Normal);
    const Vector3 at = c->transform().position();
    UntilHit(Fire(1));
    // The bullet has been gone for half a second here, so the freeze cannot depend on the bullet
    // object staying alive.
    RunFor(0.5);
    EXPECT_LT(math::Distance(c->transform().position(), at), 0.01f) << "no knockback";
    EXPECT_EQ(c->characterState, CharacterConditions::Frozen);
}

TEST_F(Freezing, AFreezeOfZeroLastsOneFrame) {
    game::Character* c = Target(CharacterTypes::Player, CharacterConditions::ControlledMovement);
    UntilHit(Fire(0));
    EXPECT_EQ(c->characterState, CharacterConditions::Frozen);
    // The freeze is seen in the frame of the hit even with a time of 0, and the next frame ends
    // it.
    Step();
    EXPECT_EQ(c->characterState, CharacterConditions::ControlledMovement);
}

TEST_F(Freezing, WhoDiesOrIsPausedWhileFrozenKeepsThatCondition) {
    // The thaw may hand back the old condition only if the figure is still Frozen. Otherwise a
    // figure that died during the freeze would be given control again.
    for (CharacterConditions meanwhile : {CharacterConditions::Dead, CharacterConditions::Paused}) {
        game::Character* c =
            Target(CharacterTypes::Player, CharacterConditions::ControlledMovement);
        UntilHit(Fire(1));
        c->characterState = meanwhile;
        RunFor(1.2);
        EXPECT_EQ(c->characterState, meanwhile) << "a dead figure does not act again";
        // The figure has to be gone before the next round, since the new one stands in the same
        // place and the next bullet must meet it alone.
        world->Destroy(&c->gameObject());
        Step();
    }
}

TEST_F(Freezing, AFrozenFigureGlowsIcyUntilItThaws) {
    // Built by hand because this test needs a model and a material handler. Both are attached
    // while the object is staged, so the handler wakes with modelObject already set.
    GameObject* g = world->CreateStaged("Enemy");
    g->layer = kEnemyLayer;
    g->transform().SetPosition({0, 0.02f, 2});
    g->AddComponent<game::Character>()->characterType = CharacterTypes::AI;
    g->AddComponent<CharacterController>()->center = {0, 1, 0};
    g->AddComponent<game::CharacterHealth>()->initialHealth = 100;
    FigureModel model;
    model.Build(*world, *g, true);
    g->AddComponent<game::ModelMaterialHandler>()->modelObject = model.root;
    world->Awaken(*g);
    Ref<FrozenProjectile> shot = Fire(1);
    // No step has run since the shot was made, so the colour is in place before the hit that uses
    // it.
    shot->color = {0.2f, 0.5f, 1, 1};
    UntilHit(shot);
    EXPECT_TRUE(model.parts[1]->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(model.parts[1]->ResolvedColor("_EmissionColor"), (Color{0.2f, 0.5f, 1, 1}));
    EXPECT_EQ(model.ColourOf(0), model.ColourOf(1)) << "one coat of ice over every part";
    EXPECT_GT(model.ColourOf(1).b, model.ColourOf(1).r) << "the coat is blue";
    // Past the 1 s freeze, both the glow and the icy coat must be gone and the part must show its
    // own colour again.
    RunFor(1.05);
    EXPECT_FALSE(model.parts[1]->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(model.ColourOf(1), (Color{0.9f, 0.8f, 0.7f, 1}));
}

}  // namespace
}  // namespace arena::test
