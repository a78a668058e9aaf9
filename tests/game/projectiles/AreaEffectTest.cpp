// The effects bombs leave: the blast's one-second damage window, its push on physics bodies away
// from its centre, its camera knock and its removal; the suction's damage on entry and pull while
// inside; the black hole's three pulses and its pull.

#include "engine/render/ImpulseSource.h"
#include "game/projectiles/BlackHole.h"
#include "game/projectiles/SuctionEffect.h"
#include "support/ExplosivesTestContext.h"

namespace arena::test {
namespace {

using game::BlackHole;
using game::ExplosionEffect;
using game::SuctionEffect;

class AreaEffects : public ExplosivesTestContext {
protected:
    void SetUp() override { Ground({0, 0, 0}, {60, 1, 60}); }

    /// A blast of radius 3 at `at`, dealing 4.
    ExplosionEffect* Explode(Vector3 at, float radius = 3) {
        // The object stays staged while its collider, layer and mask are set, so the effect wakes
        // with all of them in place. The damage follows after waking but before the caller's next
        // step, ahead of any contact.
        GameObject* g = world->CreateStaged("Blast");
        g->layer = kBlastLayer;
        g->transform().SetPosition(at);
        auto* sphere = g->AddComponent<SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = true;
        g->AddComponent<ImpulseSource>()->strength = 0.5f;
        auto* e = g->AddComponent<ExplosionEffect>();
        // Layer 0 is included beside the enemies because the push test's crate is given no layer
        // of its own.
        e->targetLayerMask = LayerMask::Of({kEnemyLayer, 0});
        world->Awaken(*g);
        e->SetDamage(4);
        return e;
    }
};

TEST_F(AreaEffects, WhatEntersInTheFirstSecondIsHurtOnceAndLaterNothing) {
    game::CharacterMovement* inside = Enemy({1, 0, 0});
    game::CharacterMovement* comesIn = Enemy({8, 0, 0});
    game::CharacterMovement* late = Enemy({-8, 0, 0});
    Step();
    // Held as a Ref because the blast is removed during the test, and the Ref then tests false
    // where a plain pointer would dangle.
    Ref<ExplosionEffect> blast = Explode({0, 1, 0});
    RunFor(0.5);
    // Moved in at 0.5 s, inside the radius of 3 and the damage window. The last figure is moved in
    // at 1.1 s, after the window has closed.
    comesIn->transform().SetPosition({2, 0.02f, 0});
    RunFor(0.6);
    late->transform().SetPosition({-2, 0.02f, 0});
    RunFor(0.5);
    EXPECT_EQ(Health(inside), 96);
    EXPECT_EQ(Health(comesIn), 96) << "it came in within the first second";
    EXPECT_EQ(Health(late), 100) << "the window had closed";
    EXPECT_TRUE(blast) << "the blast is still shown";
    // The runs add up to 0.5 + 0.6 + 0.5 + 1 = 2.6 s, just past the removal at 2.5 s. The check
    // before this one was made at 1.6 s.
    RunFor(1);
    EXPECT_FALSE(blast) << "gone 2.5 s after it appeared";
}

TEST_F(AreaEffects, ABodyIsThrownAwayFromTheBlastsCentre) {
    GameObject* crate = Make("Crate");
    crate->transform().SetPosition({2, 0.5f, 0});
    crate->AddComponent<BoxCollider>()->size = {1, 1, 1};
    Rigidbody* body = crate->AddComponent<Rigidbody>();
    Steps(2);
    // The centre is level with the crate and has the same z, so the push has only an x direction
    // and the sideways speed should stay near 0.
    Explode({0, 0.5f, 0});
    Steps(3);
    EXPECT_GT(body->velocity.x, 2) << "pushed out along +x, away from the blast";
    EXPECT_NEAR(body->velocity.z, 0, 0.2f);
}

TEST_F(AreaEffects, TheBlastKnocksTheCamera) {
    auto* shake = Make("Camera")->AddComponent<CameraShake>();
    // The shake gets a step of its own first, so it is already running when the blast sends its
    // impulse.
    Step();
    Explode({0, 1, 0});
    Step();
    EXPECT_GT(shake->trauma, 0.4f);
}

TEST_F(AreaEffects, SuctionHurtsOnEntryAndPullsWhileInside) {
    game::CharacterMovement* enemy = Enemy({2, 0, 0});
    Step();
    GameObject* g = world->CreateStaged("Suction");
    g->layer = kBlastLayer;
    g->transform().SetPosition({0, 1, 0});
    auto* sphere = g->AddComponent<SphereCollider>();
    sphere->radius = 3;
    sphere->isTrigger = true;
    auto* field = g->AddComponent<SuctionEffect>();
    field->targetLayerMask = LayerMask::Of({kEnemyLayer});
    field->_impactTime = 0.5f;
    world->Awaken(*g);
    field->SetDamage(2);
    Steps(3);
    EXPECT_EQ(Health(enemy), 98) << "once, on entry";
    // The centre lies about 2 units away along x, so one step pulls by roughly 1.5 × -2 = -3.
    // Falling below -4 takes the pull of more than one step added together.
    EXPECT_LT(enemy->_impactVector.x, -4) << "drawn towards the centre, 1.5 × the offset a step";
    EXPECT_GT(enemy->_impactVector.y, 1);
    RunFor(0.6);
    // Only the collider is switched off at this point. The pull and the entry damage both depend
    // on it, so the enemy's health stays at 98.
    EXPECT_FALSE(sphere->enabled()) << "the field closes after _impactTime";
    EXPECT_EQ(Health(enemy), 98);
}

class BlackHoles : public AreaEffects {
protected:
    // A pull of 0 keeps figures where they were placed, which lets the pulse tests rely on fixed
    // distances.
    BlackHole* Open(Vector3 at, float pull) {
        GameObject* g = world->CreateStaged("Hole");
        g->transform().SetPosition(at);
        auto* hole = g->AddComponent<BlackHole>();
        hole->attackLayer = LayerMask::Of({kEnemyLayer});
        hole->pullForce = pull;
        world->Awaken(*g);
        return hole;
    }
};

TEST_F(BlackHoles, StrikesThreeTimesASecondApartThenCloses) {
    game::CharacterMovement* near = Enemy({2, 0, 0});
    game::CharacterMovement* far = Enemy({6, 0, 0});
    Step();
    Ref<BlackHole> hole = Open({0, 1, 0}, 0);
    // Stops just short of the first pulse at 1 s. The next run crosses it, so the pair of checks
    // pins down its time.
    RunFor(0.99);
    EXPECT_EQ(Health(near), 100);
    RunFor(0.02);
    EXPECT_EQ(Health(near), 99);
    // Brings the total to 3.01 s, past the pulses at 2 s and 3 s.
    RunFor(2);
    EXPECT_EQ(Health(near), 97) << "three pulses of 1 within 2.5";
    EXPECT_EQ(Health(far), 100);
    EXPECT_FALSE(hole) << "gone with the third pulse";
}

TEST_F(BlackHoles, AFigureWithTwoCollidersInRangeIsStruckTwice) {
    game::CharacterMovement* enemy = Enemy({1, 0, 0});
    GameObject* box = Make("HitBox", &enemy->transform());
    box->layer = kEnemyLayer;
    box->transform().SetPosition({1, 1, 0});
    box->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    // With separate health, each collider's strike can be seen on its own: the enemy loses 1 for
    // its own collider, and the strike on the box is not passed up to it.
    box->AddComponent<game::CharacterHealth>();  // a health of its own on the box
    Step();
    Open({0, 1, 0}, 0);
    RunFor(1.05);
    EXPECT_EQ(Health(enemy), 99);
    EXPECT_EQ(box->GetComponent<game::CharacterHealth>()->currentHealth, 7);
}

TEST_F(BlackHoles, PullsFiguresInAlongTheGround) {
    game::CharacterMovement* enemy = Enemy({2.2f, 0, 0});
    Step();
    // The hole hangs 2 units up, so a pull straight at its centre would lift the figure. The
    // height check below rules that out.
    Open({0, 2, 0}, 0.4f);
    RunFor(1);
    const Vector3 p = enemy->transform().position();
    // The absolute value allows the figure to overshoot the centre a little.
    EXPECT_LT(std::abs(p.x), 1.2f) << "drawn from 2.2 towards the point under the hole";
    EXPECT_LT(p.y, 0.1f) << "along the ground, not up into the air";
}

}  // namespace
}  // namespace arena::test
