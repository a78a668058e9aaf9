// The shipped upgrades: every ability asset is complete (title, a description with its price
// placeholder, an icon, levels 1..n with a price), the freezing one fires a freezing bullet, and
// both the level and the tower stage have a zone whose figure can take every ability it offers,
// wired to a screen with a button per ability, beside a tower the player's shots pass through.

#include "app/setup/Setup.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/content/TemplateStore.h"
#include "engine/physics/CharacterController.h"
#include "game/ai/CharacterAI.h"
#include "game/projectiles/FrozenProjectile.h"
#include "game/run/GUIManager.h"
#include "game/upgrades/CharacterAttackAbilities.h"
#include "game/upgrades/FrozenBulletAbility.h"
#include "game/upgrades/UpgradeSelector.h"
#include "game/upgrades/UpgradeZone.h"
#include "game/weapons/CharacterWeapon.h"
#include "support/WorldTestContext.h"

#include <typeinfo>

namespace arena::test {
namespace {

using game::AbilityBase;

// Base fixture: each test starts with a world prepared by app::SetupWorld, and SceneUpgrades
// extends this SetUp rather than repeating it.
class UpgradeContent : public WorldTestContext {
protected:
    void SetUp() override { app::SetupWorld(*world); }
};

TEST_F(UpgradeContent, EveryAbilityAssetIsComplete) {
    auto& library = AssetLibrary<AbilityBase>::Get();
    // Without this floor an empty library would skip the loop and pass with nothing checked.
    ASSERT_GE(library.Names().size(), 4u);
    for (const std::string& name : library.Names()) {
        auto a = library.Require(name);
        EXPECT_FALSE(a->title.empty()) << name;
        EXPECT_NE(a->description.find("{0}"), std::string::npos) << name;
        EXPECT_EQ(a->icon.kind, "sprites") << name;
        // Searching backwards from position 0 can match only at the very start: "icons/a" gives 0,
        // while "old/icons/a" gives npos and fails.
        EXPECT_EQ(a->icon.name.rfind("icons/", 0), 0u) << name << ": an icon of the icon font";
        // Levels count from 1 up to and including the maximum, so a maximum of 0 would leave the
        // price loop with nothing to check.
        ASSERT_GE(a->GetLevelMax(), 1) << name;
        for (int level = 1; level <= a->GetLevelMax(); ++level)
            EXPECT_GT(a->GetLevelCost(level), 0) << name << " level " << level;
        // The cast gives null for the other abilities, so the bullet checks apply only to the
        // freezing kind.
        if (auto* frost = dynamic_cast<game::FrozenBulletAbility*>(a.get())) {
            ASSERT_TRUE(frost->bulletPrefab) << name;
            auto* shot = frost->bulletPrefab->GetComponent<game::Projectile>();
            ASSERT_NE(shot, nullptr) << name;
            // typeid compares the exact runtime type, so a plain Projectile fails here, and so
            // would a class derived from FrozenProjectile.
            EXPECT_EQ(typeid(*shot), typeid(game::FrozenProjectile)) << name;
            for (int level = 1; level <= a->GetLevelMax(); ++level)
                EXPECT_GT(a->GetLevelValue(level), 0) << name << " freezes at level " << level;
        }
    }
}

class SceneUpgrades : public UpgradeContent, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        UpgradeContent::SetUp();
        // A content error becomes a fatal failure carrying its message. After a fatal failure in
        // SetUp googletest skips the test body, so no test reads a scene that did not load.
        try {
            SceneManager::LoadSceneNow(GetParam());
        } catch (const ContentError& e) {
            FAIL() << e.what();
        }
    }
};

TEST_P(SceneUpgrades, AZoneSellsATowerOnThePlayersSideThroughTheScreen) {
    auto zones = world->FindComponents<game::UpgradeZone>();
    ASSERT_EQ(zones.size(), 1u);
    game::UpgradeZone& zone = *zones[0];
    ASSERT_TRUE(zone.targetCharacter);
    GameObject& tower = zone.targetCharacter->gameObject();
    auto* abilities = tower.GetComponent<game::CharacterAttackAbilities>();
    ASSERT_NE(abilities, nullptr);
    EXPECT_EQ(abilities->abillityList.size(), 4u);
    EXPECT_TRUE(tower.GetComponent<game::CharacterWeapon>()) << "damage, rate and frost need it";
    EXPECT_TRUE(tower.GetComponent<game::CharacterAI>()) << "range needs it";
    EXPECT_TRUE(zone.promptObject);
    EXPECT_TRUE(zone.intevateLayer.Contains(LayerMask::NameToLayer("Player")));

    auto* bullet = TemplateStore::Current().Get("PlayerBullet").GetComponent<game::Projectile>();
    ASSERT_NE(bullet, nullptr);
    // The mask is tested against the layer this tower really has, so moving the tower to a layer
    // the bullet targets fails too.
    EXPECT_FALSE(bullet->targetLayerMask.Contains(tower.layer))
        << "the player's shots pass through its own tower";

    game::GUIManager* gui = game::GUIManager::Instance.Get();
    ASSERT_TRUE(gui && gui->UpgradeScreen);
    auto* screen = gui->UpgradeScreen->GetComponent<game::UpgradeSelector>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(gui->UpgradeScreen->activeSelf());
    // Spare buttons are fine, missing ones are not: four abilities need at least four buttons.
    EXPECT_GE(screen->upgradeButtons.size(), abilities->abillityList.size());
    for (auto& b : screen->upgradeButtons) {
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->touchButton && b->backgroundImage && b->levelText && b->iconImage &&
                    b->titleText && b->descriptionText)
            << b->gameObject().name;
    }
    EXPECT_TRUE(screen->submitButton && screen->cancelButton);
    const auto& listeners = zone.OnActivation.PersistentListeners();
    ASSERT_EQ(listeners.size(), 1u);
    EXPECT_EQ(listeners[0].op, "InitUpgradeSelector");
}

/// The height above the feet a figure's capsule spans.
std::pair<float, float> Span(const GameObject& figure) {
    // Heights are relative to the figure's own origin: a centre at 1 with height 2 spans 0 to 2.
    if (auto* c = figure.GetComponent<CharacterController>())
        return {c->center.y - c->height / 2, c->center.y + c->height / 2};
    // Without a capsule the span is empty, and no muzzle can be both above 0 and below 0, so such
    // an enemy fails the height test.
    return {0, 0};
}

TEST_P(SceneUpgrades, TheGuardTowerShootsAtTheHeightOfEveryEnemyAndAsFarAsItsRangeGrows) {
    auto zones = world->FindComponents<game::UpgradeZone>();
    ASSERT_EQ(zones.size(), 1u);
    GameObject& tower = zones[0]->targetCharacter->gameObject();
    auto* weapon = tower.GetComponent<game::CharacterWeapon>();
    auto* brain = tower.GetComponent<game::CharacterAI>();
    ASSERT_TRUE(weapon && weapon->firePosition && brain);
    // Taken relative to the tower's root, so it compares with Span on the assumption that tower
    // and enemy stand on the same ground.
    const float muzzle = weapon->firePosition->position().y - tower.transform().position().y;
    // Every range level adds to the base distance: 10 with levels worth 1, 2 and 3 gives 16. The
    // ability is recognised by its title, so the literal below has to match the asset's text.
    float reach = brain->minimumDistance;
    for (auto& a : tower.GetComponent<game::CharacterAttackAbilities>()->abillityList)
        if (a->title == "射程強化")
            for (int level = 1; level <= a->GetLevelMax(); ++level)
                reach += a->GetLevelValue(level);
    EXPECT_LE(reach, brain->detecteRadius) << "the last range level still finds its targets";
    // Both the ordinary bullet and the freezing one must cover the full reach.
    std::vector<GameObject*> shots{weapon->bulletPrefab.Get()};
    for (auto& a : tower.GetComponent<game::CharacterAttackAbilities>()->abillityList)
        if (auto* frost = dynamic_cast<game::FrozenBulletAbility*>(a.get()))
            shots.push_back(frost->bulletPrefab.Get());
    for (GameObject* shot : shots) {
        auto* p = shot->GetComponent<game::Projectile>();
        // Speed times lifetime is the distance flown, and the lifetime comes from the weapon: 20
        // for 0.5 seconds covers 10, too short for a reach of 12.
        EXPECT_GE(p->speed * weapon->liftTime, reach) << shot->name;
        EXPECT_TRUE(p->targetLayerMask.Contains(LayerMask::NameToLayer("Enemy"))) << shot->name;
    }
    for (const char* enemy : {"Enemy_Rusher", "Enemy_Shooter", "Enemy_Heavy", "Boss_Crab",
                              "Boss_Golem", "Boss_Wraith", "Boss_Kraken"}) {
        auto [low, high] = Span(TemplateStore::Current().Get(enemy));
        EXPECT_GT(muzzle, low) << enemy;
        EXPECT_LT(muzzle, high) << enemy << ": the shots would fly over it";
    }
}

// Each TEST_P runs once per scene. The scene name becomes part of the test name, where googletest
// accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneUpgrades,
                         ::testing::Values("LevelScene_Phone", "TowerStageScene"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace arena::test
