// The shipped content through the real loader: every scene and template loads, the level's
// waves and bosses are filled, every enemy carries what its brain needs and can hit the
// player, every figure blinks and dissolves and the players dash with a trail, and every weapon
// template agrees with the catalogue.

#include "app/setup/Setup.h"
#include "engine/anim/Animator.h"
#include "engine/content/AssetPaths.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/content/TemplateStore.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/LayerMask.h"
#include "game/ai/BlackBear.h"
#include "game/ai/CharacterAI.h"
#include "game/ai/CharacterAgentAI.h"
#include "game/ai/CharacterAgentMovement.h"
#include "game/ai/CharacterTowerAI.h"
#include "game/ai/EnemyWeapon.h"
#include "game/characters/AfterImagePool.h"
#include "game/characters/CharacterDash.h"
#include "game/characters/CharacterDropItems.h"
#include "game/characters/CharacterMovement.h"
#include "game/health/CharacterHeartHealth.h"
#include "game/health/ModelMaterialHandler.h"
#include "game/pickups/PickableItem.h"
#include "game/projectiles/Missile.h"
#include "game/projectiles/PoisonProjectile.h"
#include "game/projectiles/Posion_Destroy.h"
#include "game/projectiles/Projectile.h"
#include "game/record/GetItem.h"
#include "game/record/Item.h"
#include "game/run/LevelManager.h"
#include "game/weapons/CharacterCollisionWeapon.h"
#include "game/weapons/CharacterWeapon.h"
#include "support/WorldTestContext.h"

#include <filesystem>
#include <set>

namespace arena::test {
namespace {

using game::Character;
using game::LevelManager;

/// The stems of every `*.json` file in an asset folder.
std::vector<std::string> AssetNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(AssetPaths::Root() / folder))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

GameObject& Template(const std::string& name) {
    return TemplateStore::Current().Get(name);
}

class ShippedContent : public WorldTestContext {
protected:
    void SetUp() override { app::SetupWorld(*world); }

    /// The loader's message for `scene`, or "" when it loads.
    static std::string LoadError(const std::string& scene) {
        try {
            SceneManager::LoadSceneNow(scene);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
    /// The level manager of the level scene (loaded, first frame not yet run).
    LevelManager& Level() {
        EXPECT_EQ(LoadError("LevelScene_Phone"), "");
        auto managers = world->FindComponents<LevelManager>();
        if (managers.empty()) throw std::runtime_error("the level has no LevelManager");
        return *managers.front();
    }
    /// Every enemy and boss template the level can send.
    std::vector<Character*> LevelFigures() {
        LevelManager& level = Level();
        std::vector<Character*> figures;
        for (auto* band : {&level.enenyPrefab_0_3, &level.enenyPrefab_3_8, &level.enenyPrefab_8_15,
                           &level.enenyPrefab_15_end, &level.BossPrefab})
            for (auto& t : *band)
                if (t && std::find(figures.begin(), figures.end(), t.Get()) == figures.end())
                    figures.push_back(t.Get());
        return figures;
    }
};

TEST_F(ShippedContent, EverySceneLoads) {
    for (const std::string& scene : AssetNames("scenes")) EXPECT_EQ(LoadError(scene), "") << scene;
}

TEST_F(ShippedContent, EveryTemplateLoads) {
    for (const std::string& name : AssetNames("prefabs")) {
        try {
            Template(name);
        } catch (const ContentError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(ShippedContent, TheLevelFillsEveryBandAndFourBossSlots) {
    LevelManager& level = Level();
    EXPECT_TRUE(level.Spawn);
    EXPECT_FALSE(level.spawnPoints.empty());
    struct BandCase {
        const char* field;
        const std::vector<Ref<Character>>& prefabs;
        int count;
    } bands[] = {{"0_3", level.enenyPrefab_0_3, level.EnemyAcount_0_3},
                 {"3_8", level.enenyPrefab_3_8, level.EnemyAcount_3_8},
                 {"8_15", level.enenyPrefab_8_15, level.EnemyAcount_8_15},
                 {"15_end", level.enenyPrefab_15_end, level.EnemyAcount_15_end}};
    for (const BandCase& b : bands) {
        EXPECT_FALSE(b.prefabs.empty()) << b.field;
        EXPECT_GT(b.count, 0) << b.field;
        for (auto& t : b.prefabs) EXPECT_TRUE(t) << b.field;
    }
    ASSERT_EQ(level.BossPrefab.size(), 4u);
    std::set<Character*> bosses;
    for (auto& b : level.BossPrefab) bosses.insert(b.Get());
    EXPECT_EQ(bosses.size(), 4u) << "each boss band has its own boss";
    EXPECT_FALSE(bosses.count(nullptr));
}

TEST_F(ShippedContent, TheWavesSendAtLeastThreeKindsOfEnemy) {
    LevelManager& level = Level();
    std::set<std::string> kinds;
    for (auto* band : {&level.enenyPrefab_0_3, &level.enenyPrefab_3_8, &level.enenyPrefab_8_15,
                       &level.enenyPrefab_15_end})
        for (auto& t : *band)
            if (t) kinds.insert(t->gameObject().name);
    EXPECT_GE(kinds.size(), 3u);
}

/// What the brain, the waves and the drops rely on, for one enemy template.
void ExpectFightingFigure(GameObject& g) {
    SCOPED_TRACE(g.name);
    auto* c = g.GetComponent<Character>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->characterType, game::CharacterTypes::AI);
    EXPECT_EQ(g.layer, LayerMask::NameToLayer("Enemy"));
    EXPECT_TRUE(g.GetComponent<game::CharacterHealth>());
    EXPECT_TRUE(g.GetComponent<CharacterController>());
    EXPECT_TRUE(g.GetComponent<Animator>());
    // Every walking enemy finds its way on the mesh: the bear by its agent alone, the others
    // by a brain that drives an agent and stands as an obstacle.
    EXPECT_TRUE(g.GetComponent<NavMeshAgent>());
    if (g.GetComponent<game::BlackBear>()) {
        EXPECT_TRUE(g.GetComponent<game::IContactWeapon>()) << "the bear hurts by contact";
        EXPECT_FALSE(g.GetComponent<game::CharacterAI>());
    } else {
        EXPECT_TRUE(g.GetComponent<game::CharacterAgentMovement>());
        EXPECT_TRUE(g.GetComponent<NavMeshObstacle>());
        auto* ai = g.GetComponent<game::CharacterAgentAI>();
        ASSERT_TRUE(ai);
        EXPECT_TRUE(ai->rotationModel);
        EXPECT_TRUE(ai->detecteLayerMask.Contains(LayerMask::NameToLayer("Player")));
        EXPECT_TRUE(ai->sightBlockingLayers.Contains(LayerMask::NameToLayer("Wall")))
            << "it would fire at the player through walls";
    }
    auto* drop = g.GetComponent<game::CharacterDropItems>();
    ASSERT_TRUE(drop);
    ASSERT_TRUE(drop->itemPrefab);
    EXPECT_TRUE(drop->itemPrefab->GetComponent<game::PickableItem>());
    EXPECT_GE(drop->DropProbability, 0);
}

TEST_F(ShippedContent, EveryEnemyAndBossHasWhatItsBrainNeeds) {
    for (Character* figure : LevelFigures()) ExpectFightingFigure(figure->gameObject());
}

/// The figure blinks after a hit and dissolves in and out on its own model: heart health with
/// a model handler, a see-through blink and a dissolve that keep the parts' colours.
void ExpectHeartHealth(const GameObject& figure) {
    SCOPED_TRACE(figure.name);
    auto* health = figure.GetComponent<game::CharacterHeartHealth>();
    ASSERT_TRUE(health);
    EXPECT_TRUE(health->skinnedMesh);
    ASSERT_TRUE(health->materialHandler);
    EXPECT_TRUE(health->materialHandler->modelObject);
    ASSERT_TRUE(health->transparentMat);
    ASSERT_TRUE(health->deadMat);
    EXPECT_EQ(health->deadMat->shader, "Dissolve");
    for (const auto& m : {health->transparentMat, health->deadMat})
        EXPECT_EQ(m->GetFloat(game::ModelMaterialHandler::kTintByPart), 1);
}

TEST_F(ShippedContent, EveryFigureOfTheLevelHasHeartHealthAndThePlayersDashWithATrail) {
    for (Character* figure : LevelFigures()) ExpectHeartHealth(figure->gameObject());
    for (const char* name : {"Player_Character_New_People", "Player_Character_Demo_male"}) {
        GameObject& player = Template(name);
        ExpectHeartHealth(player);
        auto* dash = player.GetComponent<game::CharacterDash>();
        ASSERT_TRUE(dash) << name;
        EXPECT_TRUE(dash->obstaclesLayerMask.Contains(LayerMask::NameToLayer("Wall"))) << name;
        auto* trail = player.GetComponentInChildren<game::AfterImagePool>();
        ASSERT_TRUE(trail) << name;
        EXPECT_TRUE(trail->prefab && trail->targetObject && trail->targetAnimator) << name;
    }
}

/// A shot from `weapon` flies level from its muzzle: it can only hit what spans the muzzle's
/// height, so the muzzle must sit inside the player's capsule.
template <class W>
void ExpectShotsCanHitThePlayer(const W& weapon, const GameObject& figure) {
    SCOPED_TRACE(figure.name);
    ASSERT_TRUE(weapon.firePosition);
    ASSERT_TRUE(weapon.bulletPrefab);
    auto* shot = weapon.bulletPrefab->template GetComponent<game::Projectile>();
    ASSERT_TRUE(shot);
    // A poison spit passes through everything: the pools it leaves are what hurt.
    if (auto* spit = dynamic_cast<game::PoisonProjectile*>(shot))
        EXPECT_TRUE(spit->Boss_Poison && spit->Boss_Poison->GetComponent<game::Posion_Destroy>());
    else
        EXPECT_TRUE(shot->targetLayerMask.Contains(LayerMask::NameToLayer("Player")));
    EXPECT_FALSE(shot->targetLayerMask.Contains(LayerMask::NameToLayer("Enemy")));
    auto* missile = dynamic_cast<game::Missile*>(shot);
    const float speed = missile ? missile->missileFlySpeed : shot->speed;
    EXPECT_GT(speed * weapon.liftTime, 1.5f) << "the shot must reach past its own body";
    GameObject& player = Template("Player_Character_New_People");
    auto* capsule = player.GetComponent<CharacterController>();
    ASSERT_TRUE(capsule);
    const float muzzle = weapon.firePosition->position().y - figure.transform().position().y;
    EXPECT_GT(muzzle, capsule->center.y - capsule->height / 2);
    EXPECT_LT(muzzle, capsule->center.y + capsule->height / 2);
}

TEST_F(ShippedContent, EveryEnemyBossAndTowerShootsAtPlayerHeight) {
    std::vector<GameObject*> shooters;
    for (Character* figure : LevelFigures()) shooters.push_back(&figure->gameObject());
    shooters.push_back(&Template("Tower"));
    int shooting = 0;
    for (GameObject* g : shooters) {
        // A figure with only a contact weapon (the biter, the bear) has nothing to aim.
        if (auto* gun = g->GetComponent<game::EnemyWeapon>())
            ExpectShotsCanHitThePlayer(*gun, *g), ++shooting;
        else if (auto* weapon = g->GetComponent<game::CharacterWeapon>();
                 weapon && !dynamic_cast<game::CharacterCollisionWeapon*>(weapon))
            ExpectShotsCanHitThePlayer(*weapon, *g), ++shooting;
        else
            EXPECT_TRUE(g->GetComponent<game::IContactWeapon>()) << g->name << " cannot hurt";
    }
    EXPECT_GT(shooting, 4);
}

/// The most one blow of the figure's weapon takes: the weapon's damage, or a missile's own.
int HeaviestHit(const GameObject& g) {
    int most = 0;
    auto shotOf = [&](const Ref<GameObject>& shot, int damage) {
        const auto* missile = shot ? shot->GetComponent<game::Missile>() : nullptr;
        most = std::max(most, missile ? missile->damage : damage);
    };
    if (auto* gun = g.GetComponent<game::EnemyWeapon>()) shotOf(gun->bulletPrefab, gun->damage);
    if (auto* weapon = g.GetComponent<game::CharacterWeapon>())
        shotOf(weapon->bulletPrefab, weapon->damage);
    return most;
}

TEST_F(ShippedContent, NoEnemyOrBossTakesHalfThePlayersHealthInOneBlow) {
    const int health = Template("Player_Character_New_People")
                           .GetComponent<game::CharacterHeartHealth>()
                           ->initialHealth;
    for (Character* figure : LevelFigures()) {
        const int hit = HeaviestHit(figure->gameObject());
        EXPECT_GT(hit, 0) << figure->gameObject().name << " does no harm";
        EXPECT_LE(hit * 2, health) << figure->gameObject().name << " hits for " << hit;
    }
}

TEST_F(ShippedContent, ThePlayersLevelShotsMeetEveryEnemysCapsule) {
    // The player's shots fly level at the muzzle's height: a figure whose capsule stays below
    // it (a low biter, an oyster) could never be hit, however small its model is.
    GameObject& player = Template("Player_Character_New_People");
    GameObject& pistol = Template("Pistol");
    auto* weapon = pistol.GetComponent<game::CharacterWeapon>();
    Transform* hand = player.transform().Find("Model/WeaponAttach");
    ASSERT_TRUE(weapon && weapon->firePosition && hand);
    const float muzzle = hand->position().y - player.transform().position().y +
                         weapon->firePosition->position().y - pistol.transform().position().y;
    for (Character* figure : LevelFigures()) {
        auto* capsule = figure->GetComponent<CharacterController>();
        ASSERT_TRUE(capsule) << figure->gameObject().name;
        EXPECT_GT(capsule->center.y + capsule->height / 2, muzzle + 0.1f)
            << figure->gameObject().name;
    }
}

TEST_F(ShippedContent, ThePlayersBulletsHitEnemiesTowersAndWallsButNotThePlayer) {
    for (const char* name : {"Handgun", "Pistol"}) {
        auto* weapon = Template(name).GetComponent<game::CharacterWeapon>();
        ASSERT_TRUE(weapon && weapon->bulletPrefab && weapon->firePosition) << name;
        auto* shot = weapon->bulletPrefab->GetComponent<game::Projectile>();
        ASSERT_TRUE(shot) << name;
        for (const char* layer : {"Enemy", "Tower", "Wall"})
            EXPECT_TRUE(shot->targetLayerMask.Contains(LayerMask::NameToLayer(layer)))
                << name << " " << layer;
        EXPECT_FALSE(shot->targetLayerMask.Contains(LayerMask::NameToLayer("Player"))) << name;
    }
}

/// The shipped weapon catalogue, started as the menu starts it.
game::Item& Catalogue(World& world) {
    GameObject* g = world.CreateGameObject("Catalogue");
    g->SetActive(false);
    auto* item = g->AddComponent<game::Item>();
    item->catalogue = "weapons";
    g->SetActive(true);
    world.Frame(1.0 / 300);
    return *item;
}

TEST_F(ShippedContent, WeaponTemplatesNameCatalogueEntriesAndCarryTheirStock) {
    game::Item& catalogue = Catalogue(*world);
    struct WeaponCase {
        const char* prefab;
        bool unlimited;
    } cases[] = {{"Handgun", true}, {"Pistol", false}};
    for (const WeaponCase& w : cases) {
        auto* weapon = Template(w.prefab).GetComponent<game::CharacterWeapon>();
        ASSERT_TRUE(weapon) << w.prefab;
        const game::ItemData& entry = catalogue.Find(weapon->WeaponName);
        EXPECT_EQ(entry.Name, weapon->WeaponName) << w.prefab << " is not in the catalogue";
        EXPECT_EQ(weapon->BulletNoLimit, w.unlimited) << w.prefab;
        if (w.unlimited) continue;
        // Started from the menu the stock comes from the catalogue, started directly from the
        // template: both must give the same run.
        EXPECT_EQ(weapon->BulletAcount, entry.WeaponProjectileUpperLimit) << w.prefab;
        EXPECT_EQ(weapon->StartAcount, entry.WeaponProjectileUpperLimit) << w.prefab;
    }
    EXPECT_EQ(catalogue.AllItemData.at(0).Name,
              Template("Handgun").GetComponent<game::CharacterWeapon>()->WeaponName)
        << "the handgun is the catalogue's starting weapon";
}

TEST_F(ShippedContent, TheLevelsHandgunAndDefaultWeaponAreRealWeapons) {
    LevelManager& level = Level();
    ASSERT_TRUE(level.Handgun);
    EXPECT_TRUE(level.Handgun->GetComponent<game::CharacterWeapon>());
    EXPECT_TRUE(level.Handgun->GetComponent<game::CharacterWeapon>()->BulletNoLimit)
        << "the fallback weapon must never run out";
}

TEST_F(ShippedContent, TheTowerStageListsEveryTowerAndEachShoots) {
    ASSERT_EQ(LoadError("TowerStageScene"), "");
    auto managers = world->FindComponents<LevelManager>();
    ASSERT_EQ(managers.size(), 1u);
    const auto& towers = managers[0]->towerList;
    ASSERT_GE(towers.size(), 2u);
    for (auto& t : towers) {
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->GetComponent<game::CharacterTowerAI>()) << t->gameObject().name;
        EXPECT_TRUE(t->GetComponent<game::CharacterWeapon>()) << t->gameObject().name;
        EXPECT_TRUE(t->GetComponent<game::CharacterHealth>()) << t->gameObject().name;
    }
}

}  // namespace
}  // namespace arena::test
