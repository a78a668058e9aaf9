// The ice spears: the bounce off walls and off a figure that is also a wall, the push without
// stopping, the freeze of the second spear (its time, the icy glow, the end damage, the
// condition handed back, no second freeze, nothing for the dead), the lifetime with its fade
// for any number of parts, and the ice effect that closes itself.

#include "engine/anim/AnimatorController.h"
#include "engine/physics/SphereCollider.h"
#include "game/health/ModelMaterialHandler.h"
#include "game/projectiles/IceAnimation.h"
#include "game/projectiles/IceSpearProjectile2.h"
#include "support/FigureModel.h"
#include "support/MovementTestContext.h"

namespace arena::test {
namespace {

using game::CharacterConditions;
using game::CharacterTypes;
using game::IceSpearProjectile;
using game::IceSpearProjectile2;

constexpr int kEnemyLayer = 10, kBulletLayer = 9, kWallLayer = 12;
constexpr Color kIce{0.3f, 0.65f, 1, 1};

class IceSpears : public MovementTestContext {
protected:
    // Target fills this one model, and the glow and colour checks read from it, so each test
    // creates a single target.
    FigureModel model;

    void SetUp() override { Ground({0, 0, 0}, {60, 1, 60}); }

    GameObject* Wall(Vector3 centre, int layer = kWallLayer) {
        GameObject* g = Make("Wall");
        g->layer = layer;
        g->transform().SetPosition(centre);
        g->AddComponent<BoxCollider>()->size = {8, 3, 0.5f};
        return g;
    }
    /// A figure with a model and its material handler, standing at `feet`.
    game::Character* Target(Vector3 feet, CharacterTypes type = CharacterTypes::AI,
                            CharacterConditions state = CharacterConditions::Normal) {
        GameObject* g = world->CreateStaged("Target");
        g->layer = kEnemyLayer;
        g->transform().SetPosition(feet + Vector3{0, 0.02f, 0});
        auto* c = g->AddComponent<game::Character>();
        c->characterType = type;
        c->characterState = state;
        g->AddComponent<CharacterController>()->center = {0, 1, 0};
        g->AddComponent<game::CharacterHealth>()->initialHealth = 100;
        g->AddComponent<game::CharacterMovement>()->groundLayer = LayerMask::Of({kGroundLayer});
        model.Build(*world, *g, true);
        // Switched on before the handler is added, so that a thaw which simply turned off the glow
        // on every part would be caught.
        model.parts[2]->sharedMaterial()->EnableKeyword("_EMISSION");  // eyes that glow anyway
        g->AddComponent<game::ModelMaterialHandler>()->modelObject = model.root;
        world->Awaken(*g);
        return c;
    }
    // Builds the second, freezing spear unless a test names another type. A lifetime below 0 means
    // no limit, and `parts` sets how many particle objects the spear has to fade.
    template <class S = IceSpearProjectile2>
    Ref<S> Spear(Vector3 at, Vector3 dir, int parts = 0, float lifetime = 10) {
        GameObject* g = world->CreateStaged("IceSpear");
        g->layer = kBulletLayer;
        g->transform().SetPosition(at);
        auto* sphere = g->AddComponent<SphereCollider>();
        sphere->radius = 0.2f;
        sphere->isTrigger = true;
        g->AddComponent<Rigidbody>()->isKinematic = true;
        auto* s = g->AddComponent<S>();
        // Figures are targets but not bounce surfaces by default, so a spear passes through them.
        // One test adds their layer to the bounce mask.
        s->targetLayerMask = LayerMask::Of({kEnemyLayer});
        s->bouncyLayer = LayerMask::Of({kWallLayer});
        s->speed = 12;
        s->knockBack = 6;
        s->color = kIce;
        s->_desTime = lifetime;
        s->fadeSpeed = 200;
        for (int i = 0; i < parts; ++i) {
            GameObject* part = world->CreateStaged("Frost", &g->transform());
            part->AddComponent<ParticleSystem>();
            s->FadeObjects.emplace_back(part);
        }
        // The 9 set here should never show up in a target's health: the hit itself costs nothing,
        // and the end of a freeze costs 1.
        s->SetDamage(9);
        s->SetDirection(dir);
        // If the spear obeyed this time it would be gone within 0.01 s and reach nothing, so every
        // test with a longer flight also relies on _desTime winning.
        s->SetDestroyMeTime(0.01f);  // a weapon's lifetime: the spear keeps its own
        world->Awaken(*g);
        return Ref<S>(s);
    }
    static int Health(game::Character* c) {
        return c->GetComponent<game::CharacterHealth>()->currentHealth;
    }
    bool Glowing(std::size_t part = 0) const {
        return model.parts[part]->sharedMaterial()->IsKeywordEnabled("_EMISSION");
    }
    /// Steps until `figure` is frozen (at most 2 s).
    void UntilFrozen(game::Character* figure) {
        // Returns in the frame in which the freeze begins, so the runs that follow measure time
        // from there.
        for (int i = 0; i < 600 && figure->characterState != CharacterConditions::Frozen; ++i)
            Step();
        ASSERT_EQ(figure->characterState, CharacterConditions::Frozen) << "the spear never hit";
    }
};

TEST_F(IceSpears, AWallMirrorsTheFlightAndTheSpearFliesOn) {
    Wall({0, 1, 5});
    Ref<IceSpearProjectile2> s = Spear({0, 1, 0}, {0, 0, 1});
    // The wall's near face is at 4.75, so a spear of radius 0.2 meets it near z 4.55 after about
    // 0.38 s. By 0.6 s it is well on its way back, clear of the 4.5 checked below.
    RunFor(0.6);
    ASSERT_TRUE(s) << "a wall does not end a spear";
    EXPECT_NEAR(s->direction.z, -1, 1e-3f);
    EXPECT_LT(s->transform().position().z, 4.5f);
}

TEST_F(IceSpears, AFigureOnATargetAndABounceLayerIsPushedFrozenAndBouncedOffAtOnce) {
    game::Character* c = Target({0, 0, 4});
    Ref<IceSpearProjectile2> s = Spear({0, 1, 0}, {0, 0, 1});
    // With the enemy layer in both masks, one contact has to do the work of a target hit and of a
    // bounce. The mask is changed before any step, so it holds for the first contact.
    s->bouncyLayer = LayerMask::Of({kWallLayer, kEnemyLayer});
    const Vector3 before = c->transform().position();
    UntilFrozen(c);
    ASSERT_TRUE(s);
    // Checked in the frame of the freeze, before another step could bring a second contact.
    EXPECT_LT(s->direction.z, 0) << "bounced in the same contact";
    RunFor(0.3);
    EXPECT_GT(c->transform().position().z, before.z + 0.05f) << "pushed along the flight";
    EXPECT_EQ(Health(c), 100) << "no damage at the hit";
}

TEST_F(IceSpears, TheFreezeLastsItsTimeGlowsAndEndsWithOnePointAndTheOldCondition) {
    game::Character* c = Target({0, 0, 4});
    Spear({0, 1, 0}, {0, 0, 1});
    UntilFrozen(c);
    EXPECT_TRUE(Glowing(0));
    EXPECT_EQ(model.parts[0]->ResolvedColor("_EmissionColor"), kIce);
    // The checks at 2.9 s and 3.1 s enclose a freeze of 3 s, and the single point of damage must
    // fall only at its end.
    RunFor(2.9);
    EXPECT_EQ(c->characterState, CharacterConditions::Frozen);
    EXPECT_EQ(Health(c), 100);
    RunFor(0.2);
    EXPECT_EQ(c->characterState, CharacterConditions::Normal);
    EXPECT_EQ(Health(c), 99);
    EXPECT_FALSE(Glowing(0));
    EXPECT_TRUE(Glowing(2)) << "the eyes keep their own glow";
    EXPECT_EQ(model.ColourOf(0), (Color{1, 0.4f, 0.3f, 1})) << "the body keeps its colour";
}

TEST_F(IceSpears, APlayerInControlGetsControlBack) {
    game::Character* c =
        Target({0, 0, 4}, CharacterTypes::Player, CharacterConditions::ControlledMovement);
    Spear({0, 1, 0}, {0, 0, 1});
    UntilFrozen(c);
    RunFor(3.1);
    EXPECT_EQ(c->characterState, CharacterConditions::ControlledMovement);
}

TEST_F(IceSpears, ASecondSpearNeitherFreezesAgainNorProlongs) {
    game::Character* c = Target({0, 0, 4});
    Spear({0, 1, 0}, {0, 0, 1});
    UntilFrozen(c);
    RunFor(1);
    // Fired 1 s into the freeze, this spear needs about 0.3 s to arrive. Had it renewed the
    // freeze, the figure would stay frozen until about 4.3 s, but the check comes at 3.1 s.
    Spear({0, 1, 0}, {0, 0, 1});
    RunFor(2.1);
    EXPECT_EQ(c->characterState, CharacterConditions::Normal) << "thawed at the first's time";
    EXPECT_EQ(Health(c), 99) << "one end damage";
    // Runs on to 4.6 s, past the time when a second freeze would have ended, so a delayed second
    // point of damage would be seen.
    RunFor(1.5);
    EXPECT_EQ(Health(c), 99);
}

TEST_F(IceSpears, AFigureThatDiesFrozenStaysDeadAndTakesNoEndDamage) {
    game::Character* c = Target({0, 0, 4});
    Spear({0, 1, 0}, {0, 0, 1});
    UntilFrozen(c);
    c->characterState = CharacterConditions::Dead;
    // The condition is set directly, without any damage, so the health noted here is what must
    // remain after the 3 s freeze would have ended.
    const int health = Health(c);
    RunFor(3.2);
    EXPECT_EQ(c->characterState, CharacterConditions::Dead);
    EXPECT_EQ(Health(c), health);
}

TEST_F(IceSpears, TheFirstSpearPushesButNeitherFreezesNorDamages) {
    game::Character* c = Target({0, 0, 4});
    Ref<IceSpearProjectile> s = Spear<IceSpearProjectile>({0, 1, 0}, {0, 0, 1});
    // The figure is 4 units away and the spear covers 12 a second, so the hit falls well within
    // this run.
    RunFor(1);
    EXPECT_EQ(c->characterState, CharacterConditions::Normal);
    EXPECT_EQ(Health(c), 100);
    EXPECT_TRUE(s) << "the hit does not end it";
}

struct FadeCase {
    const char* name;
    int parts;
    bool fades;
};

// Runs one flight with different numbers of parts. The spear flies along +x with nothing in its
// way, so only its lifetime can end it.
class SpearLifetime : public IceSpears, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(SpearLifetime, TheSpearGoesAtItsEndFadingWhatPartsItHas) {
    Ref<IceSpearProjectile2> s = Spear({0, 1, 0}, {1, 0, 0}, GetParam().parts, 0.5f);
    RunFor(0.49);
    ASSERT_TRUE(s) << "the weapon's lifetime is not the spear's";
    Step(6);  // past the end, whatever the rounding of the frames
    // A spear that does not fade is removed as soon as its time is up, so there is nothing further
    // to check.
    if (!GetParam().fades) {
        EXPECT_FALSE(s);
        return;
    }
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->fading());
    // A fading part has its red taken to 0 at once, while its alpha falls over the frames.
    for (const Ref<GameObject>& part : s->FadeObjects) {
        const Color c = part->GetComponent<ParticleSystem>()->startColor;
        EXPECT_EQ(c.r, 0);
        EXPECT_LT(c.a, 1);
    }
    // At most 6 frames of the fade have run by now, so the total here is at most kFadeFrames - 4
    // and the spear must remain. The 10 steps after this carry it past the end.
    Step(IceSpearProjectile::kFadeFrames - 10);
    EXPECT_TRUE(s) << "the fade lasts its frames";
    Step(10);
    EXPECT_FALSE(s) << "gone once the fade has run";
}

// The limit lies between three parts, which do not fade, and four, which do. The larger counts
// check that the fade is not tied to a fixed number of parts.
INSTANTIATE_TEST_SUITE_P(IceSpear, SpearLifetime,
                         ::testing::Values(FadeCase{"NoParts", 0, false},
                                           FadeCase{"ThreeParts", 3, false},
                                           FadeCase{"FourParts", 4, true},
                                           FadeCase{"EightParts", 8, true},
                                           FadeCase{"TwelveParts", 12, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(IceSpears, AnUnlimitedSpearNeverGoes) {
    // The lifetime of -1 means unlimited. Five parts are enough for a fade, so fading() staying
    // false shows that the end was never reached, and a zero direction keeps the spear in place.
    Ref<IceSpearProjectile2> s = Spear({0, 1, 0}, {0, 0, 0}, 5, -1);
    RunFor(5);
    EXPECT_TRUE(s);
    EXPECT_FALSE(s->fading());
}

TEST_F(IceSpears, AnIceEffectClosesWhenItsAnimationHasPlayed) {
    // The state is 0.5 s long, so the effect must still be there at 0.4 s and be gone by 0.6 s.
    auto controller = AnimatorController::FromJson(Json::parse(
        R"({ "defaultState": "Shatter", "states": [{ "name": "Shatter", "length": 0.5 }] })"));
    GameObject* g = world->CreateStaged("IceBurst");
    g->AddComponent<Animator>()->controller = controller;
    g->AddComponent<game::IceAnimation>();
    world->Awaken(*g);
    Ref<GameObject> effect(g);
    RunFor(0.4);
    EXPECT_TRUE(effect);
    RunFor(0.2);
    EXPECT_FALSE(effect);
    GameObject* plain = Make("Ice");
    Ref<GameObject> still(plain);
    // This object has no Animator, so there is no playing time to wait for, and only a call to
    // Close removes it.
    plain->AddComponent<game::IceAnimation>();
    RunFor(1);
    ASSERT_TRUE(still) << "without an animation it waits for Close";
    plain->GetComponent<game::IceAnimation>()->Close();
    Step();
    EXPECT_FALSE(still);
}

}  // namespace
}  // namespace arena::test
