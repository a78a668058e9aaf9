// The traps of the shipped level as a run meets them, through the figures' own controllers and
// the level's resting triggers: one tile of the pit row gives way under the player (the others
// hold, an enemy on it does nothing) and the player drops through the split floor off the map;
// the spikes spring under an enemy and wear it down step by step until it is gone, and leave the
// player alone.

#include "app/setup/Setup.h"
#include "engine/anim/Animator.h"
#include "engine/content/SceneManager.h"
#include "engine/content/TemplateStore.h"
#include "engine/physics/CharacterController.h"
#include "game/ai/CharacterAI.h"
#include "game/health/CharacterHealth.h"
#include "game/pickups/RandomTrap.h"
#include "game/pickups/TrapActivation.h"
#include "game/pickups/trap.h"
#include "game/run/LevelManager.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

class LevelTraps : public WorldTestContext {
protected:
    game::Character* player = nullptr;

    void SetUp() override {
        app::SetupWorld(*world);
        SceneManager::LoadSceneNow("LevelScene_Phone");
        ASSERT_TRUE(game::LevelManager::Instance);
        game::LevelManager::Instance->Spawn = false;  // the traps alone, without waves
        Step();
        player = game::LevelManager::Instance->playerCharacter.Get();
        ASSERT_TRUE(player);
    }
    static void StandAt(GameObject& figure, Vector3 place) {
        figure.transform().SetPosition(place + Vector3(0, 0.05f, 0));
    }
    /// An enemy at `place`, once it has risen from its spawn effect (its body is off till then).
    GameObject& Enemy(Vector3 place) {
        GameObject* e = Instantiate(TemplateStore::Current().Get("Enemy_Rusher"), place,
                                    Quaternion(1, 0, 0, 0));
        auto* body = e->GetComponent<CharacterController>();
        for (int i = 0; i == 0 || (i < 3000 && !body->enabled()); ++i) {
            StandAt(*e, place);
            Step();
        }
        EXPECT_TRUE(body->enabled());
        return *e;
    }
    game::RandomTrap& PitRow() {
        GameObject* row = world->FindByPath("/PitTrap/Tiles");
        EXPECT_TRUE(row);
        return *row->GetComponent<game::RandomTrap>();
    }
    static game::TrapActivation& Spikes(GameObject& trap) {
        return *trap.GetComponentInChildren<game::TrapActivation>();
    }
    static bool Sprung(game::TrapActivation& spikes) {
        return spikes.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Spike");
    }
};

TEST_F(LevelTraps, OneTileOfThePitRowGivesWayUnderThePlayerWhoDropsOffTheMap) {
    game::RandomTrap& row = PitRow();
    Ref<GameObject> chosen = row.ThisTurnTrap;
    ASSERT_TRUE(chosen);
    const Vector3 pit = chosen->transform().position();
    EXPECT_EQ(row.gameObject().GetComponentsInChildren<game::trap>().size(), 1u);
    for (int i = 0; i < row.transform().childCount(); ++i) {
        GameObject& tile = row.transform().GetChild(i)->gameObject();
        if (&tile == chosen.Get() || tile.name.find("Tile") != 0) continue;
        SCOPED_TRACE(tile.name);
        StandAt(player->gameObject(), tile.transform().position());
        RunFor(0.5);
        EXPECT_NEAR(player->transform().position().y, 0, 0.1f) << "a firm tile holds";
    }
    GameObject& enemy = Enemy(pit + Vector3(0, 0.05f, 0));
    StandAt(player->gameObject(), {-10, 0, 10});
    RunFor(0.2);
    EXPECT_TRUE(chosen) << "an enemy's weight does not open the pit";
    Destroy(&enemy);

    StandAt(player->gameObject(), pit);
    RunFor(0.1);
    EXPECT_FALSE(chosen) << "the player's controller in the tile's trigger";
    EXPECT_TRUE(world->FindByPath("/TileCrumble(Clone)")) << "dust and chips where it was";
    RunFor(3);
    auto* health = player->GetComponent<game::CharacterHealth>();
    EXPECT_TRUE(health->IsDead()) << "fallen through the floor, off the map; y = "
                                  << player->transform().position().y;
}

TEST_F(LevelTraps, SpikesSpringUnderAnEnemyAndWearItDownButLeaveThePlayer) {
    GameObject* east = world->FindByPath("/SpikeTraps/SpikesEast");
    GameObject* northWest = world->FindByPath("/SpikeTraps/SpikesNorthWest");
    ASSERT_TRUE(east && northWest);
    game::TrapActivation& bed = Spikes(*east);
    game::TrapActivation& spared = Spikes(*northWest);
    StandAt(player->gameObject(), northWest->transform().position());
    Ref<GameObject> enemy = Enemy(east->transform().position());
    auto* ai = enemy->GetComponent<game::CharacterAI>();
    ASSERT_TRUE(ai);
    const float full = ai->health;
    ASSERT_GT(full, 10 * bed.damage);
    // The enemy is held on the plate (it would walk off after the player) for whole physics steps.
    const int framesPerStep = int(std::lround(Time::FixedDeltaTime() / kDt));
    auto steps = [&](int n) {
        for (int i = 0; i < n * framesPerStep; ++i) {
            if (enemy) StandAt(*enemy, east->transform().position());
            Step();
        }
    };
    steps(5);
    EXPECT_TRUE(Sprung(bed));
    EXPECT_FALSE(Sprung(spared)) << "the player does not spring them";
    const float worn = full - ai->health;
    EXPECT_GT(worn, 0);
    EXPECT_EQ(std::fmod(worn, bed.damage), 0) << "whole steps' worth of damage";
    auto* health = player->GetComponent<game::CharacterHealth>();
    const int playerHealth = health->currentHealth;
    steps(int(full / bed.damage) + 10);
    EXPECT_FALSE(enemy) << "worn down to nothing and removed";
    EXPECT_EQ(health->currentHealth, playerHealth);
}

}  // namespace
}  // namespace arena::test
