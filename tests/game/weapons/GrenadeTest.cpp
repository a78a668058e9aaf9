// The grenade and its aim pad: the pad it puts on screen and takes away, a tap moving the aim
// marker, throws on the arc to the ground under the marker (or 25 units out where there is no
// ground), the push from 5 up to 20 with the throw's length, the fill of the stock panel with a
// start stock of 0, the unlimited grenade that is never replaced, the handgun fallback's panel.

#include "engine/render/Camera.h"
#include "game/projectiles/ParabolicProjectile.h"
#include "game/weapons/CharacterGrenadeWeapon.h"
#include "support/WeaponTestContext.h"

#include <cmath>

namespace arena::test {
namespace {

using game::CharacterGrenadeWeapon;

class Grenades : public Weapons {
protected:
    Camera* camera = nullptr;
    GameObject* shellTemplate = nullptr;

    void SetUp() override {
        Weapons::SetUp();
        GameObject* cam = Make("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().SetPosition({0, 14, -8});
        cam->transform().SetRotation(math::LookRotation(Vector3{0, -14, 12}));
        camera = cam->AddComponent<Camera>();
        hud->GameCancas = canvas;
        hud->Aim = &MakeRect("AimHolder", {0, 0}, {1280, 720})->gameObject();
        hud->AimBG = PadTemplate();
        shellTemplate = world->CreateStaged("Shell");
        shellTemplate->AddComponent<SphereCollider>()->isTrigger = true;
        shellTemplate->AddComponent<Rigidbody>()->isKinematic = true;
        shellTemplate->AddComponent<game::ParabolicProjectile>();
        world->MakeTemplate(*shellTemplate);
    }
    GameObject* PadTemplate() {
        GameObject* pad = world->CreateStaged("AimBG");
        auto* r = pad->AddComponent<RectTransform>();
        r->sizeDelta = {1280, 720};
        pad->AddComponent<Image>()->color = {1, 1, 1, 0.1f};
        pad->AddComponent<Button>();
        world->CreateStaged("Marker", &pad->transform())->AddComponent<RectTransform>();
        world->CreateStaged("Picture", &pad->transform())->AddComponent<RectTransform>();
        world->MakeTemplate(*pad);
        return pad;
    }
    CharacterGrenadeWeapon* Arm(int stock = 10, std::function<void(CharacterGrenadeWeapon&)> setUp = {}) {
        auto* g = Member<CharacterGrenadeWeapon>(0, stock, "", [&](CharacterGrenadeWeapon& w) {
            w.bulletPrefab = shellTemplate;
            w.groundLayer = LayerMask::Of({kGroundLayer});
            w.fireRate = 1;
            if (setUp) setUp(w);
        });
        Step();
        return g;
    }
    /// Taps the pad where the camera sees `ground`. The press of a mouse click is also the
    /// attack (the facing reads the button), so the tap throws at the old mark; then the
    /// cooldown passes and the push of that throw is undone.
    void AimAt(Vector3 ground) {
        const Vector3 s = camera->WorldToScreenPoint(ground);
        ClickAt({s.x, s.y});
        RunFor(1.05);
        player->GetComponent<game::CharacterMovement>()->_impactVector = Vector3(0);
        player->transform().SetPosition({0, 0.02f, 0});
    }
    game::ParabolicProjectile* Thrown() const {
        auto shells = world->FindComponents<game::ParabolicProjectile>();
        return shells.empty() ? nullptr : shells.back();
    }
    float Pushed() const {
        return glm::length(player->GetComponent<game::CharacterMovement>()->_impactVector);
    }
};

TEST_F(Grenades, TheHeldGrenadePutsUpItsPadAndTakesItAway) {
    Ref<CharacterGrenadeWeapon> g = Arm();
    EXPECT_EQ(Named(CharacterGrenadeWeapon::kAimPadName), 1);
    ASSERT_TRUE(g->Aim);
    EXPECT_EQ(g->Aim->name(), "Marker");
    EXPECT_EQ(g->AimImage->name(), "Picture");
    Destroy(&g->gameObject());
    Step();
    EXPECT_EQ(Named(CharacterGrenadeWeapon::kAimPadName), 0);
}

TEST_F(Grenades, ATapMovesTheMarkerAndTheThrowLandsUnderIt) {
    CharacterGrenadeWeapon* g = Arm();
    AimAt({3, 0, 6});
    const Vector3 s = camera->WorldToScreenPoint({3, 0, 6});
    EXPECT_NEAR(g->Aim->transform().position().x, s.x, 0.5f);
    EXPECT_NEAR(g->AimImage->transform().position().y, s.y, 0.5f);
    HoldAttack();
    Step(3);
    game::ParabolicProjectile* shell = Thrown();
    ASSERT_NE(shell, nullptr);
    EXPECT_LT(math::Distance(shell->pointB, {3, 0, 6}), 0.05f);
    EXPECT_LT(math::Distance(shell->pointA, {0, 0.02f, 0}), 0.05f) << "from the muzzle";
}

struct PushCase {
    const char* name;
    Vector3 aim;
    float push;
};

class GrenadePush : public Grenades, public ::testing::WithParamInterface<PushCase> {};

TEST_P(GrenadePush, GrowsWithTheThrowsLength) {
    Arm();
    AimAt(GetParam().aim);
    HoldAttack();
    Step(3);
    EXPECT_NEAR(Pushed(), GetParam().push, GetParam().push * 0.04f) << "a frame or two faded";
}

INSTANTIATE_TEST_SUITE_P(Weapons, GrenadePush,
                         ::testing::Values(PushCase{"FourUnits", {0, 0, 4}, 5 + 15 * 0.4f},
                                           PushCase{"PastTen", {0, 0, 14}, 20}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Grenades, WithNoGroundUnderTheMarkerItGoesTwentyFiveUnitsOut) {
    Arm(10, [](CharacterGrenadeWeapon& w) { w.groundLayer = 0; });
    AimAt({2, 0, 5});
    const Vector3 s = camera->WorldToScreenPoint({2, 0, 5});
    HoldAttack();
    Step(3);
    ASSERT_NE(Thrown(), nullptr);
    const Vector3 expected = camera->ScreenToWorldPoint({s.x, s.y, 25});
    EXPECT_LT(math::Distance(Thrown()->pointB, expected), 0.05f);
}

TEST_F(Grenades, AStartStockOfZeroFillsNothing) {
    CharacterGrenadeWeapon* g = Arm(0, [](CharacterGrenadeWeapon& w) { w.BulletNoLimit = true; });
    g->StartAcount = 0;
    g->BulletNoLimit = false;
    g->BulletAcount = 3;
    Step();
    EXPECT_EQ(hud->ShootAcountFill->fillAmount, 0) << "no division by zero";
}

TEST_F(Grenades, AnUnlimitedGrenadeIsNeverReplaced) {
    Ref<CharacterGrenadeWeapon> g = Arm(0, [](CharacterGrenadeWeapon& w) { w.BulletNoLimit = true; });
    Step(5);
    EXPECT_TRUE(g);
    EXPECT_EQ(Named("Handgun(Clone)"), 0);
}

TEST_F(Grenades, RunningOutLeavesTheHandgunAndTakesThePad) {
    Arm(1);
    AimAt({0, 0, 5});
    HoldAttack();
    Step(3);
    EXPECT_EQ(Named("Handgun(Clone)"), 1);
    EXPECT_EQ(Named(CharacterGrenadeWeapon::kAimPadName), 0);
}

TEST_F(Grenades, TheHandgunFallbackShowsNoStock) {
    Ref<CharacterGrenadeWeapon> g = Arm();
    g->gameObject().name = "Handgun(Clone)";
    hud->ShootAcount->SetActive(false);
    Step(2);
    EXPECT_FALSE(hud->ShootAcount->activeSelf());
}

}  // namespace
}  // namespace arena::test
