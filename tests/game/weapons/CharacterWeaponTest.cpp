// The weapon base and the pistol: cooldown from creation and from each shot, the projectile's
// set-up and its bullet ability, the attack stick made once, the stock panel, the catalogue
// stock, the handgun fallback, recoil, and what an AI owner or a blocked condition does not do.

#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterDropItems.h"
#include "game/characters/CharacterInventory.h"
#include "game/characters/CharacterOrientation.h"
#include "game/hud/UIManager.h"
#include "game/pickups/PickableItem.h"
#include "game/projectiles/Projectile.h"
#include "game/record/GetItem.h"
#include "game/record/Item.h"
#include "game/run/GUIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LevelManager.h"
#include "game/weapons/CharacterGunWeapon.h"
#include "game/weapons/pistol.h"
#include "support/WeaponTestContext.h"

namespace arena::test {
namespace {

// Puts a weapon on the player, lets game time pass, fires it and looks at what came out: the
// projectiles in the world, the stock count, the panels and the push on the player. A shot is
// asked for either by holding the attack stick, which the weapon reads as time runs, or by calling
// ShootStart directly. The pistol's cooldown of 0.15 s already counts from its creation, which is
// why tests run 0.2 s before a direct shot. Stock and panel values settle in a step, so a Step
// comes between changing a weapon and reading them. The last fixture joins weapon, enemy, score,
// drop and pick-up in one run.
TEST_F(Weapons, FirstShotAfterTheCooldownThenOneEachCooldown) {
    pistol* w = Held();  // created at game time 0
    Step();
    HoldAttack();
    RunFor(0.14);  // to 0.143 s
    EXPECT_EQ(Shots().size(), 0u) << "a new weapon waits one fireRate";
    RunFor(0.02);  // to 0.163 s: the shot at 0.15 s
    EXPECT_EQ(Shots().size(), 1u);
    RunFor(0.13);  // to 0.293 s
    EXPECT_EQ(Shots().size(), 1u);
    RunFor(0.02);  // to 0.313 s: the shot at 0.30 s
    EXPECT_EQ(Shots().size(), 2u);
    EXPECT_EQ(w->BulletAcount, 10) << "recoil 0 counts nothing";
}

TEST_F(Weapons, TheShotIsSetUpFromTheWeaponAtTheMuzzle) {
    pistol* w = Held();
    // The muzzle is moved away from the player and turned 90 degrees, so its forward is +x instead
    // of +z; a shot set up from the player's body would fail both the direction and the position
    // check.
    w->firePosition->SetPositionAndRotation({1, 1, 2}, math::Euler({0, 90, 0}));
    Step();
    RunFor(0.2);
    w->ShootStart();
    // No step follows the shot, so the projectile has not flown yet and still stands at the
    // muzzle.
    ASSERT_EQ(Shots().size(), 1u);
    game::Projectile* p = Shots()[0];
    EXPECT_EQ(p->_damage, 4);
    EXPECT_NEAR(p->direction.x, 1, 1e-5f);
    EXPECT_FLOAT_EQ(p->_destroyTime, 1.5f);
    EXPECT_NEAR(math::Distance(p->transform().position(), {1, 1, 2}), 0, 1e-4f);
    EXPECT_TRUE(p->gameObject().activeSelf());
    // What it hits learns who fired it and with what: the owner's template and the shot's.
    EXPECT_EQ(p->source, (game::DamageSource{game::DamageSource::Kind::Figure,
                                             game::TemplateName(player->gameObject().name), "Bullet"}));
}

/// Notes what a weapon hands it: the owner, and the projectile as set up so far.
struct SpyBulletAbility : game::BulletAbilityBase {
    // Copies the projectile's values at the moment of the call. Reading them through the pointer
    // later would not show whether they were set before or after the ability was called.
    struct Call {
        game::Character* owner;
        game::Projectile* shot;
        int damage;
        float lifetime;
        Vector3 direction;
    };
    std::vector<Call> calls;
    // Does nothing; only the per-shot call below matters here.
    void SetupAbility(game::Character*, int) override {}
    void SetupBulletAbility(game::Character* owner, game::Projectile* p) override {
        calls.push_back({owner, p, p->_damage, p->_destroyTime, p->direction});
    }
};

TEST_F(Weapons, EveryShotMeetsTheBulletAbilityOnceSetUp) {
    pistol* w = Held();
    auto ability = std::make_shared<SpyBulletAbility>();
    Step();
    RunFor(0.2);
    w->ShootStart();
    EXPECT_TRUE(ability->calls.empty()) << "no ability, no call";
    w->bulletAbility = ability;  // read at the moment of the shot
    // Waits out the cooldown again, or the second ShootStart would produce no shot.
    RunFor(0.2);
    w->ShootStart();
    // One call for two shots: the first was fired before the ability was attached.
    ASSERT_EQ(ability->calls.size(), 1u);
    const SpyBulletAbility::Call& call = ability->calls[0];
    EXPECT_EQ(call.owner, player);
    // The newest projectile is the last in the list, so this is the second shot and not the first.
    EXPECT_EQ(call.shot, Shots().back());
    EXPECT_EQ(call.damage, 4);
    EXPECT_FLOAT_EQ(call.lifetime, 1.5f);
    EXPECT_NEAR(call.direction.z, 1, 1e-5f);
    EXPECT_TRUE(call.shot->gameObject().activeSelf());
}

// One owner type and condition, with whether the held stick should produce a shot.
struct BlockCase {
    const char* name;
    game::CharacterTypes type;
    CharacterConditions state;
    bool fires;
};

class InputGate : public Weapons, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(InputGate, OnlyAPlayerInControlFiresFromTheStick) {
    pistol* w = Held();
    player->characterType = GetParam().type;
    player->characterState = GetParam().state;
    Step();
    HoldAttack();
    // More than three cooldowns long, so a missing shot comes from the owner or the condition and
    // not from waiting.
    RunFor(0.5);
    EXPECT_EQ(!Shots().empty(), GetParam().fires);
    // In the four blocked cases this is the first shot. In the controlled case the stick has fired
    // already, so the check below holds either way.
    w->ShootStart();  // the AI's way of firing works whatever the input
    EXPECT_FALSE(Shots().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, InputGate,
    ::testing::Values(
        BlockCase{"Controlled", game::CharacterTypes::Player,
                  CharacterConditions::ControlledMovement, true},
        BlockCase{"Dashing", game::CharacterTypes::Player, CharacterConditions::Dashing, false},
        BlockCase{"Frozen", game::CharacterTypes::Player, CharacterConditions::Frozen, false},
        BlockCase{"Paused", game::CharacterTypes::Player, CharacterConditions::Paused, false},
        BlockCase{"AiOwner", game::CharacterTypes::AI, CharacterConditions::ControlledMovement,
                  false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Weapons, TheAttackStickIsMadeOnceAndShared) {
    // The flag is static and outlives a weapon, so it is set by hand to show that making the stick
    // clears it.
    AtkBtn::IfShoot = true;
    Held();
    Step();
    EXPECT_EQ(Named("AtkBn_Right(Clone)"), 1);
    EXPECT_FALSE(AtkBtn::IfShoot.get()) << "a new stick starts released";
    ASSERT_TRUE(CharacterWeapon::_atkBtn.get());
    // The second weapon finds the stick through the static _atkBtn and makes no other, so the
    // count of clones stays at 1.
    Held();
    Step();
    EXPECT_EQ(Named("AtkBn_Right(Clone)"), 1);
}

TEST_F(Weapons, TheCatalogueSetsTheStockAndThePanelCountsDown) {
    auto* catalogue = Make("Catalogue")->AddComponent<game::Item>();
    // Two entries with the same limit; the weapon below is matched by its name.
    for (const char* n : {"手槍", "雷射槍"}) {
        game::ItemData d;
        d.Name = n;
        d.WeaponProjectileUpperLimit = 30;
        catalogue->AllItemData.push_back(d);
    }
    // The catalogue gets its step before the weapon exists, so the weapon can look itself up when
    // it starts.
    Step();
    // The scene's stock of 5 gives way to the catalogue's 30, for the starting amount and the
    // current one. The recoil of 3 matters too, as a pistol with recoil 0 does not count its
    // shots.
    pistol* w = Held(/*recoil=*/3, /*stock=*/5, "雷射槍");
    Step();
    EXPECT_EQ(w->StartAcount, 30);
    EXPECT_EQ(stockText->text, "30 / 30");
    EXPECT_TRUE(hud->ShootAcount->activeSelf());
    EXPECT_FALSE(hud->HandgunImage->activeSelf());
    RunFor(0.2);
    w->ShootStart();
    // The panel text follows the count in the next step, not inside ShootStart.
    Step();
    EXPECT_EQ(stockText->text, "29 / 30");
}

TEST_F(Weapons, AWeaponThatNeverRunsOutShowsItsOwnNameAndPictureBesideTheInfinity) {
    // The picture and the label are children of the unlimited panel, and the weapon's values are
    // written into them there.
    auto* picture = Make("Picture", &hud->HandgunImage->transform())->AddComponent<Image>();
    auto* label = Make("Label", &hud->HandgunImage->transform())->AddComponent<Text>();
    label->text = "手槍  ∞";
    Member<pistol>(0, 10, "拳套", [](pistol& w) {
        // This flag, not the name, chooses the panel: a weapon that is no handgun still shows on
        // HandgunImage.
        w.BulletNoLimit = true;
        w.WeaponImage = {"sprites", "Weapon_Fist"};
    });
    Step();
    EXPECT_TRUE(hud->HandgunImage->activeSelf());
    EXPECT_EQ(label->text, "拳套  ∞");
    EXPECT_EQ(picture->sprite, (AssetRef{"sprites", "Weapon_Fist"}));
}

// A weapon's name, the picture the catalogue gives it, and whether it never runs out, which
// decides if the second panel is checked too.
struct PictureCase {
    const char* weapon;
    const char* picture;
    bool unlimited;
};

class HeldPicture : public Weapons, public ::testing::WithParamInterface<PictureCase> {};

// The held weapon's picture on the panels comes from the catalogue, even when the weapon object
// still carries the handgun's picture.
TEST_P(HeldPicture, ThePanelShowsTheHeldWeaponsOwnPicture) {
    const PictureCase c = GetParam();
    auto* catalogue = Make("Catalogue")->AddComponent<game::Item>();
    // The handgun is listed first, so taking the first entry instead of the one with the matching
    // name would show the wrong picture.
    for (const auto& [n, p] : {std::pair{"手槍", "Weapon_Handgun"}, {c.weapon, c.picture}}) {
        game::ItemData d;
        d.Name = n;
        d.NoBGWeaponImage = {"sprites", p};
        d.WeaponProjectileUpperLimit = 30;
        catalogue->AllItemData.push_back(d);
    }
    auto* unlimitedPicture =
        Make("Picture", &hud->HandgunImage->transform())->AddComponent<Image>();
    Step();
    Member<pistol>(0, 10, c.weapon, [&](pistol& w) {
        w.BulletNoLimit = c.unlimited;
        // Wrong on purpose: if the panel used the object's own picture, the handgun would appear
        // and the checks would fail.
        w.WeaponImage = {"sprites", "Weapon_Handgun"};
    });
    Step();
    const AssetRef expected{"sprites", c.picture};
    EXPECT_EQ(hud->ShootAcountPicture->sprite, expected);
    // The picture beside the infinity is filled for unlimited weapons, so it is compared in those
    // cases alone.
    if (c.unlimited) {
        EXPECT_EQ(unlimitedPicture->sprite, expected);
    }
    EXPECT_EQ(game::Item::WeaponPicture(c.weapon, {}), expected);
}

INSTANTIATE_TEST_SUITE_P(Weapons, HeldPicture,
                         ::testing::Values(PictureCase{"火箭筒", "Weapon_Bazooka", false},
                                           PictureCase{"雷射槍", "Weapon_Laser", false},
                                           PictureCase{"拳套", "Weapon_Fist", true},
                                           PictureCase{"大鐵鎚", "Weapon_Hammer", true}));

// No name matches, so the lookup hands back its second argument, the weapon's own picture.
TEST(WeaponPictures, AWeaponTheCatalogueDoesNotPictureKeepsItsOwn) {
    const AssetRef own{"sprites", "Weapon_Own"};
    EXPECT_EQ(game::Item::WeaponPicture("沒有這把武器", own), own);
}

TEST_F(Weapons, ANameOutsideTheCatalogueKeepsTheScenesStock) {
    auto* catalogue = Make("Catalogue")->AddComponent<game::Item>();
    catalogue->AllItemData.push_back({"手槍"});
    Step();
    pistol* w = Held(3, 7, "不存在");
    // Set after creation and then overwritten: the first step takes the starting amount from the
    // current stock, 7, so 9 must not survive.
    w->StartAcount = 9;
    Step();
    EXPECT_EQ(w->BulletAcount, 7);
    EXPECT_EQ(w->StartAcount, 7);
}

TEST_F(Weapons, RecoilPushesThePlayerAndCountsOneShot) {
    pistol* w = Held(3);
    auto* mover = player->GetComponent<game::CharacterMovement>();
    Step();
    RunFor(0.2);
    w->ShootStart();
    // The player faces +z, so a recoil of 3 gives -3 on z. No step runs before the check, so the
    // push has not faded yet.
    EXPECT_NEAR(mover->_impactVector.z, -3, 1e-4f) << "back along the model's facing";
    EXPECT_EQ(w->BulletAcount, 9);
    // Called again with no time passed; a shot that slipped through would read -6 and 8.
    w->ShootStart();  // inside the cooldown: no push, no count
    EXPECT_NEAR(mover->_impactVector.z, -3, 1e-4f);
    EXPECT_EQ(w->BulletAcount, 9);
}

// How full the weapon is before its last shot and how much that shot takes, so the count can land
// on zero or jump below it.
struct EmptyCase {
    const char* name;
    int stock;  ///< before the last shot
    int perShot;
};

class Fallback : public Weapons, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(Fallback, AnEmptyHeldWeaponLeavesTheHandgun) {
    // Held through a Ref because the weapon is destroyed during the test; the Ref then reads as
    // empty, where a plain pointer would dangle.
    Ref<pistol> w = Held(3, GetParam().stock);
    Step();
    RunFor(0.2);
    w->ShootStart();
    // ShootStart already took one, so the rest is taken here. LastShot: 1 - 1 = 0, then nothing
    // more. SteppedPastZero: 2 - 1 = 1, then 1 - 3 = -2, which a test for exactly zero would miss.
    w->BulletAcount -= GetParam().perShot - 1;  // a member that takes several at once
    // The change takes two steps: after the first the stock panel is hidden, after the second the
    // old weapon is gone and the handgun is in the holder.
    Step();
    EXPECT_FALSE(hud->ShootAcount->activeSelf());
    Step();
    EXPECT_FALSE(w);
    ASSERT_EQ(player->weapon_position->transform().childCount(), 1);
    EXPECT_EQ(player->HeldWeapon()->name, "Handgun(Clone)");
    // Further steps must neither remove the handgun nor replace it with another.
    Step(10);
    EXPECT_EQ(player->HeldWeapon()->name, "Handgun(Clone)") << "the unlimited handgun stays";
    EXPECT_TRUE(hud->HandgunImage->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Weapons, Fallback,
                         ::testing::Values(EmptyCase{"LastShot", 1, 1},
                                           EmptyCase{"SteppedPastZero", 2, 4}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Weapons, ACopyOutsideTheHolderNeitherCountsNorIsReplaced) {
    // The copy hangs under ClonePosition and not under weapon_position, and that place is what
    // exempts it from counting.
    player->ClonePosition = Make("ClonePosition", &player->transform());
    // Created staged so that its fields are filled in before Awaken starts it.
    GameObject* g = world->CreateStaged("Copy", &player->ClonePosition->transform());
    auto* copy = g->AddComponent<pistol>();
    copy->bulletPrefab = bulletTemplate;
    copy->firePosition = &g->transform();
    copy->recoil = 3;
    // With one shot left and recoil set, a weapon in the holder would be empty after this shot and
    // give way to the handgun.
    copy->BulletAcount = 1;
    world->Awaken(*g, &player->ClonePosition->transform());
    Step();
    RunFor(0.2);
    copy->ShootStart();
    Step(2);
    EXPECT_EQ(copy->BulletAcount, 1);
    EXPECT_EQ(Named("Handgun(Clone)"), 0);
}

TEST_F(Weapons, AGunPushesOnEveryTriggerEvenInsideTheCooldown) {
    auto* gun = player->gameObject().AddComponent<game::CharacterGunWeapon>();
    gun->recoil = 2;
    gun->bulletPrefab = bulletTemplate;
    gun->firePosition = &player->transform();
    // No time passes before or between the two calls, yet each one pushes by 2, which adds up to
    // -4.
    gun->ShootStart();
    gun->ShootStart();
    EXPECT_NEAR(player->GetComponent<game::CharacterMovement>()->_impactVector.z, -4, 1e-4f);
}

/// The whole first fight: the held stick fires after the cooldown, the bullet kills an enemy,
/// the kill scores, the enemy leaves an item, and the player walks over it into the stock bar.
class FirstFight : public Weapons {
protected:
    game::GameManager* run = nullptr;
    Text* stockBarText = nullptr;
    game::CharacterHealth* enemyHealth = nullptr;

    // Builds the parts around the weapon: score keeper, stock bar, inventory, a bullet that hits
    // layer 10, and the enemy on that layer. Held is left to the test, so the weapon's cooldown
    // starts there.
    void Arrange() {
        run = Make("Game")->AddComponent<game::GameManager>();
        auto* gui = Make("GUI")->AddComponent<game::GUIManager>();
        GameObject* bar = Make("StockBar");
        gui->stockBar = bar->AddComponent<game::UIProgressBar>();
        stockBarText = Make("Value", &bar->transform())->AddComponent<Text>();
        gui->stockBar->textValue = stockBarText;
        player->gameObject().AddComponent<game::CharacterInventory>();
        bulletTemplate->layer = 9;
        // Must match the layer given to the enemy in MakeEnemy, or the bullet flies through it.
        bulletTemplate->GetComponent<game::Projectile>()->targetLayerMask = LayerMask::Of({10});
        bulletTemplate->GetComponent<game::Projectile>()->speed = 20;
        MakeEnemy();
    }
    void MakeEnemy() {
        GameObject* item = world->CreateStaged("Item");
        item->layer = 14;
        auto* s = item->AddComponent<SphereCollider>();
        s->isTrigger = true;
        s->radius = 0.5f;
        item->AddComponent<game::PickableItem>();
        // Turned into a template so that the item itself is not in play; the test counts the clone
        // dropped on death.
        world->MakeTemplate(*item);
        game::CharacterMovement* enemy = Figure({0, 0, 6}, game::CharacterTypes::AI);
        enemy->gameObject().layer = 10;
        enemyHealth = enemy->GetComponent<game::CharacterHealth>();
        // Equal to the pistol's damage of 4, so a single hit kills.
        enemyHealth->currentHealth = 4;
        auto* drop = enemy->gameObject().AddComponent<game::CharacterDropItems>();
        drop->itemPrefab = item;
        // Makes the drop certain, so the test does not depend on chance.
        drop->DropProbability = 100;
        // The score and the round move because the level hears of the death; this link is made by
        // hand for this enemy.
        enemyHealth->OnDeath.AddListener(level, &game::LevelManager::EnemyDeathEvent);
        // The enemy is the only one listed, so its death empties the wave and the round advances.
        level->enemyList.push_back(Ref<game::Character>(enemy->GetComponent<game::Character>()));
    }
};

TEST_F(FirstFight, ShootKillScoreDropPickUp) {
    Arrange();
    Held();  // damage 4, fireRate 0.15, muzzle at the player looking along +z
    Step();
    EXPECT_EQ(stockBarText->text, "00/30");
    HoldAttack();
    RunFor(0.14);
    EXPECT_TRUE(Shots().empty()) << "not before the cooldown";
    // The run reaches 0.64 s. The bullet leaves at 0.15 s and needs 6 / 20 = 0.3 s, so it lands at
    // about 0.45 s with time to spare for the drop.
    RunFor(0.5);  // first shot at 0.15 s, 6 units at 20 per second
    EXPECT_EQ(enemyHealth->currentHealth, 0);
    EXPECT_EQ(run->points, 1);
    EXPECT_EQ(run->round, 2) << "the only wave enemy died";
    EXPECT_EQ(Named("Item(Clone)"), 1);
    // The stick is let go before the walk, so no more shots are asked for.
    AtkBtn::IfShoot = false;
    // Walks the player along +z, towards the place where the enemy stood and left its item.
    input.SetAxisOverride("Vertical", 1);
    RunFor(0.7);
    EXPECT_EQ(Named("Item(Clone)"), 0);
    EXPECT_EQ(player->GetComponent<game::CharacterInventory>()->currentStock, 1);
    EXPECT_EQ(stockBarText->text, "01/30");
}

}  // namespace
}  // namespace arena::test
