// The weapon family's members as a player fires them: shots per trigger, where they start and
// which way they fly, the timing of bursts, the stock each trigger takes, the push and the
// sound; the owner lookups, and members made without a player. The mends: the fan counts its
// blades, a cut railgun burst still takes its stock.

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "game/weapons/CharacterBazookaWeapon.h"
#include "game/weapons/CharacterDoubleBulletWeapon.h"
#include "game/weapons/CharacterRailgunWeapon.h"
#include "game/weapons/CharacterShadowBallWeapon.h"
#include "game/weapons/FloatingCannon.h"
#include "game/weapons/Foldingfan.h"
#include "game/weapons/MineLauncher.h"
#include "game/weapons/ShiningBow.h"
#include "game/weapons/bomb.h"
#include "game/weapons/mashion_bomb.h"
#include "game/weapons/mashion_gun.h"
#include "support/SceneLoadError.h"
#include "support/TempAssets.h"
#include "support/WeaponTestContext.h"

#include <cmath>

namespace arena::test {
namespace {

using game::CharacterGunWeapon;

// Shared readings for the tests below. Tests that call ShootStart() themselves can check the
// result before another frame runs, while the push has not faded and the shots have not flown.
// Tests that use HoldAttack() let the weapon trigger itself as frames pass, so their checks depend
// on elapsed time and cooldowns.
class Family : public Weapons {
protected:
    game::CharacterMovement* Mover() const {
        return player->GetComponent<game::CharacterMovement>();
    }
    // Signed on purpose: the player faces +z, so a recoil of 3 reads as -3. The value fades as
    // frames run, so exact comparisons belong directly after the trigger.
    float Pushed() const { return Mover()->_impactVector.z; }
    /// Gives `w` a sound to play.
    static AudioSource* Voice(CharacterWeapon& w) {
        auto* s = w.gameObject().AddComponent<AudioSource>();
        s->clip = std::make_shared<AudioClip>();
        // A length of one second keeps the source playing across the few frames a test may run
        // between the shot and its isPlaying() check.
        s->clip->length = 1;
        return s;
    }
    /// Flight headings of the live shots, degrees from +z towards +x, in the order they left.
    std::vector<float> Headings() const {
        std::vector<float> h;
        // x comes first in atan2, so straight ahead gives 0 and a direction of (1, 0, 0) gives 90.
        // The factor turns radians into degrees.
        for (auto* p : Shots()) h.push_back(std::atan2(p->direction.x, p->direction.z) * 57.29578f);
        return h;
    }
    // Reads where the shots are now, which is where they started only if no frame has run since
    // the trigger. After that just the axes they do not fly along can still be trusted, as with x
    // for a shot flying along +z.
    std::vector<Vector3> Starts() const {
        std::vector<Vector3> s;
        for (auto* p : Shots()) s.push_back(p->transform().position());
        return s;
    }
    /// The weapon's first cooldown has passed.
    void Ready() { RunFor(0.2); }
};

// ---------------------------------------------------------------- one shot per trigger

struct StandardCase;

// The class takes StandardCase as its parameter type while StandardCase holds a pointer to one of
// the class's members, hence the forward declaration above. The members are public because the
// case table names them from outside the class.
class StandardShot : public Family, public ::testing::WithParamInterface<StandardCase> {
public:
    // Gives every weapon type the same signature, so that one table column can hold the maker of
    // any of them. It hides the fixture's inherited Make(name) for tests of this class.
    template <class W>
    CharacterGunWeapon* Make(float recoil) {
        return Member<W>(recoil);
    }
};

struct StandardCase {
    const char* name;
    CharacterGunWeapon* (StandardShot::*make)(float recoil);
    // What one trigger takes when recoil is not 0; a 0 here means the weapon's stock stays at 10
    // even then.
    int stockPerTrigger;
    bool sounds;
};

TEST_P(StandardShot, OneShotPushAndStockWhenRecoilIsSet) {
    // The table's member pointer is called on this fixture, so the weapon ends up with this test's
    // own player.
    CharacterGunWeapon* w = (this->*GetParam().make)(3);
    AudioSource* voice = Voice(*w);
    Step();
    Ready();
    w->ShootStart();
    EXPECT_EQ(Shots().size(), 1u);
    EXPECT_NEAR(Pushed(), -3, 1e-4f) << "back along the player's facing";
    EXPECT_EQ(w->BulletAcount, 10 - GetParam().stockPerTrigger);
    EXPECT_EQ(w->StockPerTrigger(), GetParam().stockPerTrigger);
    EXPECT_EQ(voice->isPlaying(), GetParam().sounds);
    // Called in the same frame as the first, so no time has passed. A refused trigger must return
    // before the shot and before the push.
    w->ShootStart();  // inside the cooldown: nothing at all
    EXPECT_EQ(Shots().size(), 1u);
    EXPECT_NEAR(Pushed(), -3, 1e-4f);
}

// Recoil also switches the stock count: at 0 even the weapons that normally take one per trigger
// stay at 10 after three shots.
TEST_P(StandardShot, RecoilZeroFiresWithoutPushOrCount) {
    CharacterGunWeapon* w = (this->*GetParam().make)(0);
    Step();
    // Each round waits 0.2 s first, so none of the three triggers falls inside a cooldown.
    for (int i = 0; i < 3; ++i) {
        Ready();
        w->ShootStart();
    }
    EXPECT_EQ(Shots().size(), 3u);
    EXPECT_EQ(Pushed(), 0);
    EXPECT_EQ(w->BulletAcount, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Members, StandardShot,
    ::testing::Values(
        StandardCase{"pistol", &StandardShot::Make<pistol>, 1, true},
        StandardCase{"ShiningBow", &StandardShot::Make<game::ShiningBow>, 1, true},
        StandardCase{"ShadowBall", &StandardShot::Make<game::CharacterShadowBallWeapon>, 1, true},
        StandardCase{"MineLauncher", &StandardShot::Make<game::MineLauncher>, 0, true},
        StandardCase{"bomb", &StandardShot::Make<game::bomb>, 0, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Family, MembersMadeWithoutAPlayerFireWithoutPushOrSound) {
    // Cleared before the weapons are made, so none of them can find the player through the level.
    // The fixture keeps its own pointer, which is how Pushed() can still show that the figure was
    // left alone.
    level->playerCharacter = nullptr;  // a preview, a test scene
    auto* fan = Member<game::Foldingfan>(
        5, 8, "", [&](game::Foldingfan& f) { f.bulletPrefab2 = bulletTemplate; });
    auto* cannon =
        Member<game::FloatingCannon>(5, 8, "", [](game::FloatingCannon& c) { c.RandomMax = 0; });
    auto* gun = Member<game::mashion_gun>(5);
    Step();
    Ready();
    // The list type is spelled out because the three pointers have different types and a plain
    // braced list could not be deduced.
    for (CharacterWeapon* w : std::initializer_list<CharacterWeapon*>{fan, cannon, gun})
        w->ShootStart();
    // Long enough for the submachine gun to finish its burst. The expected total is then the fan's
    // 4 blades, the cannon's 1 shot and the gun's 5.
    RunFor(0.3);
    EXPECT_EQ(Pushed(), 0);
    EXPECT_EQ(Shots().size(), 4u + 1u + 5u) << "they fire all the same";
}

// ---------------------------------------------------------------- owner lookups

TEST_F(Family, ParentVariantsFindTheFigureHoldingThemAndFireInTheirFirstFrame) {
    // No frame runs between making the weapons and firing them, so the owner must already be known
    // when Member() returns.
    auto* bazooka = Member<game::CharacterBazookaWeapon>(2);
    auto* shadow = Member<game::CharacterShadowBallWeapon>(2);
    EXPECT_EQ(bazooka->owner(), player);
    EXPECT_EQ(shadow->owner(), player);
    bazooka->ShootStart();
    shadow->ShootStart();
    EXPECT_EQ(Shots().size(), 1u) << "the bazooka is ready at once, the shadow ball waits";
}

TEST_F(Family, RootVariantsPushTheRegisteredPlayerFromAnyHolder) {
    GameObject* stand = Make("Stand");
    // Hung on a stand that has nothing to do with the player. The push still reaches the player,
    // while the stock stays at 10 although recoil is not 0.
    auto* bow = Member<game::ShiningBow>(2, 10, "", {}, &stand->transform());
    Ready();
    bow->ShootStart();
    EXPECT_NEAR(Pushed(), -2, 1e-4f);
    EXPECT_EQ(bow->BulletAcount, 10) << "not under the weapon holder: counts nothing";
}

// ---------------------------------------------------------------- twin shot

TEST_F(Family, TheTwinShotSendsTwoParallelShotsAQuarterEitherSide) {
    player->characterType = game::CharacterTypes::AI;
    auto* twin = Member<game::CharacterDoubleBulletWeapon>(0, 10, "", {}, &player->transform());
    // With x at 0 the two starting points come out as +0.25 and -0.25 with no offset to subtract.
    twin->firePosition->localPosition = {0, 1, 0.5f};
    AudioSource* voice = Voice(*twin);
    Ready();
    twin->ShootStart();
    // Taken in the trigger frame, before flight moves the shots. The one on the +x side leaves
    // first.
    const auto at = Starts();
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0].x, 0.25f, 1e-4f);
    EXPECT_NEAR(at[1].x, -0.25f, 1e-4f);
    for (float h : Headings()) EXPECT_NEAR(h, 0, 1e-3f);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(twin->BulletAcount, 10);
    RunFor(1.55);
    EXPECT_TRUE(Shots().empty()) << "each removed after liftTime";
}

// ---------------------------------------------------------------- bursts

TEST_F(Family, TheBazookaBurstsFourScatteredShotsAndPushesAlways) {
    // Recoil is 0 here, yet the stock still drops by 4, from 10 to 6: the bazooka does not tie its
    // count to recoil as the standard shots do.
    auto* bazooka = Member<game::CharacterBazookaWeapon>(0);
    bazooka->firePosition->localPosition = {0, 1, 0};
    Step();
    bazooka->ShootStart();
    EXPECT_EQ(Shots().size(), 1u) << "the first leaves in the trigger frame";
    // Shots leave at about 0, 0.05, 0.10 and 0.15 s. At 0.03 s there is one, and at 0.19 s all
    // four are out.
    RunFor(0.03);
    EXPECT_EQ(Shots().size(), 1u);
    RunFor(0.16);
    EXPECT_EQ(Shots().size(), 4u) << "four, 0.05 s apart";
    EXPECT_EQ(bazooka->BulletAcount, 6);
    for (auto* p : Shots()) {
        // Walks each shot back along its path by 0.2 s to estimate where it started. Later shots
        // have flown for less time, so they are taken too far back in z; the extra 1.1 in the z
        // bound allows for that, while x needs just the scatter of 1.5.
        const Vector3 from = p->transform().position() - p->direction * p->speed * 0.2f;
        EXPECT_LE(std::abs(from.x), 1.5f + 1e-3f);
        EXPECT_LE(std::abs(from.z - player->transform().position().z), 1.5f + 1.1f);
    }
    bazooka->recoil = 2;
    RunFor(0.2);
    bazooka->ShootStart();
    EXPECT_NEAR(Pushed(), -2, 0.2f) << "no zero test for the bazooka: the push of 0, then 2";
}

TEST_F(Family, ABazookaTriggerDuringABurstEndsItAndStartsAnother) {
    auto* bazooka = Member<game::CharacterBazookaWeapon>(
        1, 20, "", [](game::CharacterBazookaWeapon& b) { b.fireRate = 0.07f; });
    Step();
    bazooka->ShootStart();
    // The cooldown of 0.07 s has passed but the burst, which needs 0.15 s, has not ended. The
    // shots of 0 and 0.05 s are out.
    RunFor(0.075);  // two shots of the first burst
    ASSERT_EQ(Shots().size(), 2u);
    bazooka->ShootStart();
    RunFor(0.3);
    EXPECT_EQ(Shots().size(), 6u) << "2 of the first burst, 4 of the second";
    // Both triggers take the full 4, so 20 becomes 12, although the cut burst sent just 2 shots.
    EXPECT_EQ(bazooka->BulletAcount, 12);
}

TEST_F(Family, TheRailgunKicksAndSoundsAfterTheChargeAndTakesOnePerBurst) {
    auto* rail = Member<game::CharacterRailgunWeapon>(4);
    AudioSource* voice = Voice(*rail);
    Step();
    rail->ShootStart();
    EXPECT_EQ(Shots().size(), 1u);
    EXPECT_EQ(Pushed(), 0);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(rail->BulletAcount, 10);
    RunFor(0.39);
    EXPECT_EQ(Pushed(), 0);
    RunFor(0.02);
    // The recoil is 4; the looser bound leaves room for the fading of a frame or so.
    EXPECT_LT(Pushed(), -3.5f);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_EQ(rail->BulletAcount, 9) << "the burst fired all its shots";
}

TEST_F(Family, AHeldRailgunWhoseBurstsAreAlwaysCutStillRunsOut) {
    // fireRate 0.15 s is shorter than the 0.2 s burst: each trigger cuts the burst before.
    Ref<game::CharacterRailgunWeapon> rail = Member<game::CharacterRailgunWeapon>(1, 3);
    Step();
    HoldAttack();
    // By 0.35 s the triggers at 0.15 and 0.30 s have cut two bursts, taking the stock from 3 to 1.
    // The third burst takes the last one within the next 0.3 s. The weapon is held through a Ref
    // so that its destruction can be tested.
    RunFor(0.35);  // triggers at 0, 0.15, 0.30
    EXPECT_EQ(rail->BulletAcount, 1) << "two bursts cut short, each takes its stock";
    RunFor(0.3);
    EXPECT_FALSE(rail) << "replaced by the handgun";
    EXPECT_EQ(player->HeldWeapon()->name, "Handgun(Clone)");
}

TEST_F(Family, TheSubmachineGunAlternatesFiveShotsAndTakesFive) {
    auto* gun = Member<game::mashion_gun>(1, 30);
    Step();
    Ready();
    gun->ShootStart();
    RunFor(0.23);
    // Read after the burst, when the shots have already flown. They travel along z, so x still
    // shows which side each one left from.
    const auto at = Starts();
    ASSERT_EQ(at.size(), 5u);
    const float pattern[] = {0, -0.5f, 0, -0.5f, 0};  // centre, left, centre, left, centre
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(at[std::size_t(i)].x, pattern[i], 1e-3f);
    }
    EXPECT_EQ(gun->BulletAcount, 25);
}

TEST_F(Family, AHeldSubmachineGunWithThirtyShotsIsReplacedAfterItsSixthTrigger) {
    Ref<game::mashion_gun> gun = Member<game::mashion_gun>(1, 30);
    Step();
    HoldAttack();
    // There is no Ready() here, so the first trigger waits out the cooldown: they come at about
    // 0.15, 0.30, 0.45, 0.60 and 0.75 s. Five triggers of 5 leave 5 of 30, and the sixth, at about
    // 0.90 s, empties the gun.
    RunFor(0.15 * 5 + 0.1);  // five triggers
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->BulletAcount, 5);
    RunFor(0.15);
    EXPECT_FALSE(gun);
}

// ---------------------------------------------------------------- fans

struct FanCase {
    const char* name;
    int bulletnumber;  ///< as the data gives it
    float angle;
    // Blades are spread evenly from -angle to +angle, with a step of 2 * angle / (count - 1). Four
    // blades over 20 degrees step by 40 / 3, giving -20, -6.67, 6.67 and 20. A single blade goes
    // straight ahead, and a spread of 0 gives one blade whatever the count.
    std::vector<float> headings;
};

class Fan : public Family, public ::testing::WithParamInterface<FanCase> {};

TEST_P(Fan, EveryBladeFliesOnItsOwnAngle) {
    auto* fan = Member<game::Foldingfan>(2, 40, "", [&](game::Foldingfan& f) {
        f.bulletPrefab2 = bulletTemplate;
        f.Bulletnumber = GetParam().bulletnumber;
        f.Bulletangle = GetParam().angle;
    });
    Step();
    Ready();
    fan->ShootStart();
    const auto h = Headings();
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(h.size(), GetParam().headings.size());
    for (std::size_t i = 0; i < h.size(); ++i) EXPECT_NEAR(h[i], GetParam().headings[i], 1e-3f);
    // The cost does not follow the blade count: one blade or ten, 40 becomes 36.
    EXPECT_EQ(fan->BulletAcount, 36) << "four per fan";
}

INSTANTIATE_TEST_SUITE_P(
    Members, Fan,
    ::testing::Values(FanCase{"Default", 4, 20, {-20, -20.0f / 3, 20.0f / 3, 20}},
                      FanCase{"FiveBlades", 5, 20, {-20, -10, 0, 10, 20}},
                      // The float loop lost the last blade of ten (it stepped to 20.000002 > 20).
                      FanCase{"TenBlades",
                              10,
                              20,
                              {-20, -20 + 40.0f / 9, -20 + 80.0f / 9, -20 + 120.0f / 9,
                               -20 + 160.0f / 9, 20 - 160.0f / 9, 20 - 120.0f / 9, 20 - 80.0f / 9,
                               20 - 40.0f / 9, 20}},
                      FanCase{"OneBlade", 1, 20, {0}},
                      // The float loop never ended on a spread of 0.
                      FanCase{"NoSpread", 4, 0, {0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Family, AFanPushesSwingsAndSoundsAndItsBladesKeepTheirOwnLifetime) {
    auto* fan = Member<game::Foldingfan>(
        10, 40, "", [&](game::Foldingfan& f) { f.bulletPrefab2 = bulletTemplate; });
    // Set on the template before firing, so the blades inherit a value that a lifetime set by the
    // fan would overwrite. It also outlasts the 1.55 s run below, so their disappearance has to
    // come from the fan and not from their own timer.
    bulletTemplate->GetComponent<game::Projectile>()->_destroyTime = 9;
    AudioSource* voice = Voice(*fan);
    Step();
    Ready();
    fan->ShootStart();
    EXPECT_NEAR(Pushed(), -10, 1e-3f);
    EXPECT_TRUE(voice->isPlaying());
    for (auto* p : Shots()) EXPECT_FLOAT_EQ(p->_destroyTime, 9) << "SpawnBullet2 sets no lifetime";
    RunFor(1.55);
    EXPECT_TRUE(Shots().empty()) << "the fan removes its blades after liftTime";
}

TEST_F(Family, TheAttackBuffsCopyOfAFanThrowsOneBladeFewer) {
    auto* fan = Member<game::Foldingfan>(
        2, 40, "", [&](game::Foldingfan& f) { f.bulletPrefab2 = bulletTemplate; });
    Step();
    // Copied after the original has run a frame, so the copy starts from a live fan's fields and
    // not from those the data gave. It throws 3 blades where the original would throw 4.
    auto* copy = Instantiate(fan->gameObject())->GetComponent<game::Foldingfan>();
    Ready();
    copy->ShootStart();
    EXPECT_EQ(Shots().size(), 3u);
}

// A plain TEST, since loading needs no player or weapon: just a world and a temporary scene file.
// Zero is the largest count that must be refused.
TEST(FanData, ABladeCountBelowOneIsRefusedAtLoadNamingFileObjectAndField) {
    World world;
    TempAssets assets;
    assets.Scene("Fans", R"({"name": "Fans", "objects": [{"name": "Fan", "components": [
        {"type": "Foldingfan", "fields": {"Bulletnumber": 0}}]}]})");
    const std::string error = SceneLoadError("Fans");
    EXPECT_NE(error.find("Fans.json"), std::string::npos) << error;
    EXPECT_NE(error.find("/Fan"), std::string::npos) << error;
    EXPECT_NE(error.find("Foldingfan.Bulletnumber"), std::string::npos) << error;
}

TEST_F(Family, TheMachineBombFiresOnTheMouseButtonOnly) {
    // Recoil is 3, so the later push shows that a fan was really thrown, while the stock stays at
    // 10 all the same.
    auto* bomber = Member<game::mashion_bomb>(
        3, 10, "", [&](game::mashion_bomb& m) { m.bulletPrefab2 = bulletTemplate; });
    Step();
    HoldAttack();
    RunFor(0.5);
    EXPECT_TRUE(Shots().empty()) << "the attack stick alone does not fire it";
    input.SetMouseButton(0, true);
    // Short enough for a single trigger, so the count is one fan of 4 and not several.
    RunFor(0.1);
    EXPECT_EQ(Shots().size(), 4u) << "one fan";
    EXPECT_LT(Pushed(), 0);
    EXPECT_EQ(bomber->BulletAcount, 10) << "counts no stock";
}

// ---------------------------------------------------------------- jittered cannon

TEST_F(Family, TheCannonFiresAtRandomWholeAnglesWithinItsRange) {
    // Its shots keep their template's lifetime: unlimited, so every shot of the run is counted.
    bulletTemplate->GetComponent<game::Projectile>()->_destroyTime = game::Projectile::kUnlimited;
    // The short cooldown collects many shots in the 6 s run, and the stock of 200 lets the final
    // count be compared with the shots still alive.
    auto* cannon = Member<game::FloatingCannon>(1, 200, "", [](game::FloatingCannon& c) {
        c.RandomFirePosition = 3;
        c.fireRate = 0.02f;
    });
    Step();
    HoldAttack();
    RunFor(6);
    // Guards the set comparison below: with too few shots an angle could be missing by chance. If
    // the six are equally likely, 40 shots miss a given one less than once in a thousand runs.
    ASSERT_GT(Shots().size(), 40u);
    std::set<int> seen;
    for (float h : Headings()) {
        EXPECT_NEAR(h, std::round(h), 1e-3f);
        seen.insert(int(std::round(h)));
    }
    // The range includes its lower end and leaves out its upper one, so 3 itself does not appear.
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2})) << "from -3 up to 2";
    EXPECT_EQ(cannon->BulletAcount, 200 - int(Shots().size()));
}

TEST_F(Family, TheCannonNeverFiresBeforeItsCooldown) {
    auto* cannon =
        Member<game::FloatingCannon>(0, 10, "", [](game::FloatingCannon& c) { c.RandomMax = 0; });
    Step();
    // Triggers every frame until just before the cooldown of 0.15 s ends. The shot that follows
    // also shows that refused triggers do not start the wait again.
    for (double t = 0; t < 0.14; t += kDt) {
        cannon->ShootStart();
        Step();
    }
    EXPECT_TRUE(Shots().empty());
    RunFor(0.02);
    cannon->ShootStart();
    EXPECT_EQ(Shots().size(), 1u) << "with no jitter, at the cooldown";
}

}  // namespace
}  // namespace arena::test
