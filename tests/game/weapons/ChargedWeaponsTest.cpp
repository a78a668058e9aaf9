// The weapons with input of their own: the rotary cannon's spin-up, its firing on after release
// and its one reset; its hands off a frozen, dead or paused player; the ice blast's charge and
// three-way blast; the flame thrower's gouts and held roar; the fist's blows, its closing fist
// and the listener it drops when it goes; the hammer's camera knock; the staff that wants the
// pointer button and the attack together.

#include "engine/audio/AudioSource.h"
#include "engine/render/CameraShake.h"
#include "game/weapons/CharacterHammerWeapon.h"
#include "game/weapons/Fist.h"
#include "game/weapons/FlameExplosion.h"
#include "game/weapons/IceExplosion.h"
#include "game/weapons/M61Vulcam.h"
#include "game/weapons/WeaponStaffMeteorite.h"
#include "support/WeaponTestContext.h"

#include <cmath>

namespace arena::test {
namespace {

using game::M61Vulcam;

// Runs weapons that turn the held attack into something other than plain single shots. The base
// fixture adds letting go of the stick, counting projectiles and reaching the player's movement;
// the fixtures built on it each arm one weapon with short, known times. A test arms, holds the
// attack, runs for a span just short of or just past a limit, and compares projectiles, stock,
// condition or camera shake. The weapon must be armed and stepped before the stick is used, since
// the weapon's start is what creates it. Counts are worked out from the fire rate, with some room
// where the frame time can shift a shot.
class Charged : public Weapons {
protected:
    void Release() {
        Transform& handle = CharacterWeapon::_atkBtn->transform();
        // Moves the handle from wherever it is now, so one Release answers one HoldAttack; calling
        // it twice would shift the handle by 40.
        handle.SetPosition(handle.position() - Vector3{20, 0, 0});
    }
    int ShotCount() const { return int(Shots().size()); }
    game::CharacterMovement* Mover() const { return player->GetComponent<game::CharacterMovement>(); }
};

class RotaryCannon : public Charged {
protected:
    M61Vulcam* cannon = nullptr;
    // Spin-up of 0.5 s, then a shot every 0.1 s. The large stock keeps the cannon from running dry
    // during the long runs.
    void Arm() {
        cannon = Member<M61Vulcam>(0.2f, 1000, "", [](M61Vulcam& m) {
            m.fireRate = 0.1f;
            m.HoldTime = 0.5f;
            m.liftTime = 30;
        });
        Step();
    }
};

TEST_F(RotaryCannon, SpinsUpHoldingThePlayerStillThenFiresAndFiresOnAfterRelease) {
    Arm();
    HoldAttack();
    // Just short of the 0.5 s spin-up, so the player is already held still but nothing has been
    // fired.
    RunFor(0.45);
    EXPECT_EQ(player->characterState, CharacterConditions::Normal) << "standing while it spins";
    EXPECT_EQ(ShotCount(), 0);
    RunFor(0.55);  // 1 s held: fired from 0.5 s at 0.1 s apart
    // Shots at 0.5, 0.6 and so on up to 1.0 s make 6; one either way is allowed for frame timing.
    EXPECT_NEAR(ShotCount(), 6, 1);
    Release();
    // Stops 0.1 s before the reset. About 14 more shots join the first 6, so more than 15 can only
    // be reached by firing on after the release.
    RunFor(1.4);
    const int fired = ShotCount();
    EXPECT_GT(fired, 15) << "it went on firing after the release";
    EXPECT_EQ(player->characterState, CharacterConditions::ControlledMovement);
    // Now 1.7 s after the release and past the reset at 1.5 s, so the count taken next must stay
    // as it is.
    RunFor(0.3);
    EXPECT_FALSE(cannon->PressDown) << "the reset came 1.5 s after the release";
    const int after = ShotCount();
    RunFor(0.5);
    EXPECT_EQ(ShotCount(), after);
}

TEST_F(RotaryCannon, AQuickReleaseAndPressKeepsItSpunUp) {
    Arm();
    HoldAttack();
    RunFor(1);
    Release();
    RunFor(0.3);
    HoldAttack();
    const int before = ShotCount();
    // The reset from the release would fall 1.2 s into this new press, inside the 1.5 s run.
    RunFor(1.5);  // past where the resets of the release would have fallen
    EXPECT_TRUE(cannon->PressDown);
    // Steady fire gives about 15 shots in 1.5 s; a second spin-up of 0.5 s would cost about 5 of
    // them and miss the limit of 13.
    EXPECT_GE(ShotCount() - before, 13) << "no second spin-up in the middle of the press";
}

struct HandsOffCase {
    const char* name;
    CharacterConditions state;
};

class RotaryCannonHandsOff : public RotaryCannon,
                             public ::testing::WithParamInterface<HandsOffCase> {};

TEST_P(RotaryCannonHandsOff, LeavesAConditionItDidNotSet) {
    Arm();
    // Set after arming and before the attack, so the cannon meets a condition that something else
    // put there.
    player->characterState = GetParam().state;
    HoldAttack();
    RunFor(1);
    EXPECT_EQ(player->characterState, GetParam().state);
    EXPECT_EQ(ShotCount(), 0);
    Release();
    // Longer than the 1.5 s until the reset, which must not hand control back to a frozen, dead or
    // paused player.
    RunFor(2);
    EXPECT_EQ(player->characterState, GetParam().state) << "nor does its reset";
}

INSTANTIATE_TEST_SUITE_P(Weapons, RotaryCannonHandsOff,
                         ::testing::Values(HandsOffCase{"Frozen", CharacterConditions::Frozen},
                                           HandsOffCase{"Dead", CharacterConditions::Dead},
                                           HandsOffCase{"Paused", CharacterConditions::Paused}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RotaryCannon, TheBarrelsTurnAStepAShot) {
    cannon = Member<M61Vulcam>(0.2f, 1000, "", [&](M61Vulcam& m) {
        // Without a spin-up the first shot waits for the 0.1 s fire rate alone, so 0.15 s holds
        // exactly one.
        m.HoldTime = 0;
        m.fireRate = 0.1f;
        m.Back = &world->CreateStaged("Back", &m.transform())->transform();
        m.WeaponFront = &world->CreateStaged("Front", &m.transform())->transform();
        m.WeaponFront->localPosition = {0, 0.1f, 0.3f};
    });
    Step();
    HoldAttack();
    RunFor(0.15);
    ASSERT_EQ(ShotCount(), 1);
    EXPECT_NEAR(math::Angle(cannon->WeaponFront->localRotation, math::Identity()), 10, 0.01f);
    // The front part is carried round with the turn of 10 degrees, but its distance from the
    // weapon's origin stays at about 0.316.
    EXPECT_NEAR(glm::length(cannon->WeaponFront->localPosition), std::hypot(0.1f, 0.3f), 1e-4f);
}

class IceBlast : public Charged {
protected:
    GameObject* blastTemplate = nullptr;
    game::IceExplosion* ice = nullptr;
    void Arm() {
        // The name differs from the ordinary bullet's, so the shard and the blasts can be counted
        // apart.
        blastTemplate = world->CreateStaged("Frost");
        blastTemplate->AddComponent<game::Projectile>();
        world->MakeTemplate(*blastTemplate);
        ice = Member<game::IceExplosion>(1, 100, "", [&](game::IceExplosion& w) {
            w.Bullet2 = blastTemplate;
            w.BulletExplosion = w.firePosition.Get();
            w.fireRate = 0.15f;
        });
        Step();
    }
    int Frosts() const { return Named("Frost(Clone)"); }
};

TEST_F(IceBlast, HoldingTwoAndAHalfSecondsReleasesTwoChargedBlasts) {
    Arm();
    // An unusual speed, so that the return to 10 after the blast can be seen.
    Mover()->SetSpeed(3);
    HoldAttack();
    RunFor(0.98);
    EXPECT_EQ(Named("Bullet(Clone)"), 0);
    RunFor(0.04);
    EXPECT_EQ(Named("Bullet(Clone)"), 1) << "the shard, just over 1 s in";
    EXPECT_EQ(Frosts(), 3);
    // One blast costs one from the stock, although a shard and three frosts come out of it.
    EXPECT_EQ(ice->BulletAcount, 99);
    EXPECT_EQ(Mover()->_currentMoveSpeed, 10);
    // Reaches 2.5 s of holding: the second charge is complete at about 2 s and the third would
    // need 3 s.
    RunFor(1.48);
    EXPECT_EQ(Named("Bullet(Clone)"), 2);
    EXPECT_EQ(Frosts(), 6);
}

TEST_F(IceBlast, TheSideBlastsFaceAwayButFlyStraightOn) {
    Arm();
    HoldAttack();
    RunFor(1.02);
    std::vector<float> yaws;
    for (auto* p : Shots()) {
        // Shots also returns the shard, which is not part of the three-way blast.
        if (p->gameObject().name != "Frost(Clone)") continue;
        // All three keep the muzzle's forward as flight direction; only the rotation of the side
        // blasts is turned by 45 degrees.
        EXPECT_NEAR(p->direction.z, 1, 1e-4f) << "the stored flight is the muzzle's";
        yaws.push_back(math::EulerAngles(p->transform().rotation()).y);
    }
    ASSERT_EQ(yaws.size(), 3u);
    EXPECT_NEAR(yaws[0], 0, 0.1f);
    // An angle may come back as 315 instead of -45; the remainder brings both into the range from
    // -180 to 180.
    EXPECT_NEAR(std::remainder(yaws[1], 360.0f), 45, 0.1f);
    EXPECT_NEAR(std::remainder(yaws[2], 360.0f), -45, 0.1f);
}

TEST_F(IceBlast, LettingGoStartsTheChargeOver) {
    Arm();
    HoldAttack();
    RunFor(0.8);
    Release();
    Step(2);
    EXPECT_EQ(ice->timer, 0);
    HoldAttack();
    RunFor(0.8);
    // The first 0.8 s must not be carried over: added to the second 0.8 s it would pass the 1 s
    // limit and blast.
    EXPECT_EQ(Frosts(), 0) << "1.6 s held in all, never 1 s at a stretch";
}

TEST_F(Charged, TheFlameThrowersRoarRunsOnAcrossItsGouts) {
    auto* flame = Member<game::FlameExplosion>(0.1f, 50, "", [](game::FlameExplosion& f) {
        f.fireRate = 0.05f;
    });
    auto* roar = flame->gameObject().AddComponent<AudioSource>();
    roar->clip = std::make_shared<AudioClip>();
    // One second of sound outlasts the 0.5 s run, so the clip cannot end or wrap round before it
    // is checked.
    roar->clip->samples.assign(44100, 0.1f);
    roar->clip->length = 1;
    Step();
    HoldAttack();
    RunFor(0.5);
    EXPECT_NEAR(ShotCount(), 10, 1) << "a gout every 0.05 s";
    EXPECT_EQ(flame->BulletAcount, 50 - ShotCount());
    EXPECT_TRUE(roar->isPlaying());
    // Starting the sound again with each gout would keep its time below about 0.05 s, far from
    // 0.4.
    EXPECT_GT(roar->time(), 0.4f) << "never started over";
}

class Fists : public Charged {
protected:
    GameObject* blowTemplate = nullptr;
    game::Fist* fist = nullptr;
    void Arm() {
        blowTemplate = world->CreateStaged("Blow");
        auto* sphere = blowTemplate->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        blowTemplate->AddComponent<Rigidbody>()->isKinematic = true;
        auto* melee = blowTemplate->AddComponent<game::MeleeExplosionProjectile>();
        // The blow hits layer 10, which the test gives to its enemy.
        melee->targetLayerMask = LayerMask::Of({10});
        melee->speed = 8;
        world->MakeTemplate(*blowTemplate);
        fist = Member<game::Fist>(1, 100, "", [&](game::Fist& f) {
            f.bulletPrefab = blowTemplate;
            f.hitFeedbacks = f.gameObject().AddComponent<game::FeedbackSet>();
            f.hitFeedbacks->shake = 0.5f;
        });
        // The feedback's shake ends up in CameraShake::current, so a camera with that component
        // has to be there.
        Make("Camera")->AddComponent<CameraShake>();
        Step();
    }
};

TEST_F(Fists, ALandedBlowPlaysTheHitFeedback) {
    Arm();
    game::CharacterMovement* enemy = Figure({0, 0, 2}, game::CharacterTypes::AI);
    enemy->gameObject().layer = 10;
    Step();
    HoldAttack();
    RunFor(0.3);
    EXPECT_LT(enemy->GetComponent<game::CharacterHealth>()->currentHealth, 100);
    EXPECT_GT(CameraShake::current->trauma, 0.3f);
    // The blow that landed is gone from the world but was still paid for, hence the extra 1 beside
    // the blows that remain.
    EXPECT_EQ(fist->BulletAcount, 100 - Named("Blow(Clone)") - 1);
}

TEST_F(Fists, AFistThatGoesStopsListeningToItsBlows) {
    Arm();
    HoldAttack();
    RunFor(0.16);  // the first blow, a fireRate after the fist was made
    std::vector<game::MeleeExplosionProjectile*> blows =
        world->FindComponents<game::MeleeExplosionProjectile>();
    ASSERT_EQ(blows.size(), 1u);
    EXPECT_EQ(blows[0]->OnHitEvent.ListenerCount(), 1u);
    // The blow outlives the fist. A listener left on it would call into a destroyed weapon at the
    // next hit.
    DestroyImmediate(&fist->gameObject());  // swapped out mid-punch
    EXPECT_EQ(blows[0]->OnHitEvent.ListenerCount(), 0u);
}

TEST_F(Charged, TheHammerKnocksTheCamera) {
    auto* shake = Make("Camera")->AddComponent<CameraShake>();
    auto* hammer = Member<game::CharacterHammerWeapon>(2, 10, "", [](auto& h) {
        // The lambda's parameter is auto, so the type of h depends on a template argument and the
        // compiler needs the word template before AddComponent<...>.
        h.impulseSource = h.gameObject().template AddComponent<ImpulseSource>();
        h.impulseSource->strength = 0.6f;
    });
    Step();
    HoldAttack();
    RunFor(0.2);
    EXPECT_EQ(ShotCount(), 1);
    // Below the strength of 0.6 because the shake has had a moment to fade since the blow.
    EXPECT_GT(shake->trauma, 0.4f);
    EXPECT_EQ(hammer->BulletAcount, 9);
    // The recoil of 2 has partly worn off by now, so only the direction and a remaining push above
    // 1 are checked.
    EXPECT_LT(Mover()->_impactVector.z, -1) << "pushed back against its facing";
}

TEST_F(Charged, TheStaffWantsThePointerButtonAndTheAttackTogether) {
    auto* staff = Member<game::WeaponStaffMeteorite>(2, 10, "", [](auto& s) { s.fireRate = 1; });
    Step();
    HoldAttack();
    RunFor(0.3);
    EXPECT_EQ(ShotCount(), 0) << "the attack alone";
    // The mouse button is added while the stick is still held, so from here on both conditions are
    // met.
    script.At(0, [](InputState& s) { s.SetMouseButton(0, true); });
    RunScript();
    // Just over one fireRate of 1 s, which leaves room for one shot and not for two.
    RunFor(1.1);
    EXPECT_EQ(ShotCount(), 1);
    EXPECT_EQ(staff->BulletAcount, 9);
}

}  // namespace
}  // namespace arena::test
