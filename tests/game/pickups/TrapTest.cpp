// Traps: the hidden pit (one tile of several chosen per level, the pit beside it, the tile giving
// way under the level's player only), and the spikes (trap health off every enemy each physics
// step it stays, the spike animation sprung once per arrival, players and others unharmed).

#include "engine/anim/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "game/ai/CharacterAI.h"
#include "game/pickups/RandomTrap.h"
#include "game/pickups/TrapActivation.h"
#include "game/pickups/trap.h"
#include "support/RunTestContext.h"

#include <set>

namespace arena::test {
namespace {

// Holds what the pit and spike tests share: a built level, a collider on its player and helpers
// for tile rows and other bodies. The tests call the trigger methods themselves, so no body has to
// be walked into a trap, and then step the world to let starts and removals take effect.
class Traps : public RunTestContext {
protected:
    Collider* playerBody = nullptr;

    void SetUp() override {
        BuildLevel();
        Step();
        playerBody = player()->gameObject().AddComponent<SphereCollider>();
    }
    /// A trap row of `tiles` tiles, 2 units apart along z, and its pit template.
    game::RandomTrap* Row(int tiles) {
        // The tiles are made before the trap component is added, so the row is complete when it
        // chooses on the next step. Three tiles stand at z 0, 2 and 4.
        GameObject* row = Make("Planks");
        for (int i = 0; i < tiles; ++i)
            Make("Plank", &row->transform())->transform().SetPosition({-18, 0, float(2 * i)});
        GameObject* hole = world->CreateStaged("Pit");
        world->MakeTemplate(*hole);
        auto* trap = row->AddComponent<game::RandomTrap>();
        trap->Hole = hole;
        return trap;
    }
    Collider& Body(const char* name, const char* tag = "Untagged") {
        GameObject* g = Make(name);
        g->tag = tag;
        return *g->AddComponent<SphereCollider>();
    }
};

TEST_F(Traps, OneTileBecomesTheTrapWithThePitBesideIt) {
    std::set<int> chosen;
    // Each pass builds a new row, as a new level would. With uniform draws over 40 rows, the
    // chance that one of three tiles is never chosen is below 1 in a million.
    for (int level = 0; level < 40; ++level) {
        game::RandomTrap* row = Row(3);
        Step();
        ASSERT_TRUE(row->ThisTurnTrap);
        int traps = 0;
        for (int i = 0; i < 3; ++i)
            if (row->transform().GetChild(i)->gameObject().GetComponent<game::trap>()) {
                ++traps;
                chosen.insert(i);
            }
        EXPECT_EQ(traps, 1);
        // Three tiles and the pit make four children; the pit is added last, so it is found at
        // index 3.
        ASSERT_EQ(row->transform().childCount(), 4) << "the pit hangs under the trap row";
        const Vector3 pit = row->transform().GetChild(3)->position();
        // For the middle tile at (-18, 0, 2) the pit lies at (-23, -2, 2): 5 units to the side and
        // 2 down.
        EXPECT_EQ(pit, row->ThisTurnTrap->transform().position() + Vector3(-5, -2, 0));
        // The old row must be gone before the next pass, and removal takes effect with the step.
        Destroy(&row->gameObject());
        Step();
    }
    EXPECT_EQ(chosen.size(), 3u) << "any tile may be chosen";
}

TEST_F(Traps, TheTileGivesWayUnderThePlayerOnly) {
    // With one tile the choice is certain, so the test knows where the trap is.
    game::RandomTrap* row = Row(1);
    Step();
    // The Ref shows whether the tile still exists; the plain pointer to its trap may be used only
    // until the tile gives way.
    Ref<GameObject> tile = row->ThisTurnTrap;
    auto* t = tile->GetComponent<game::trap>();
    t->OnTriggerEnter(Body("Enemy", "Enemy"));
    t->OnTriggerEnter(Body("Player_Character_Demo_male(Clone)"));  // a stranger with the name
    Step();
    EXPECT_TRUE(tile) << "neither enemies nor a look-alike open the pit";
    // The player gets a name no template has, so being taken as the player cannot rest on the
    // name.
    player()->gameObject().name = "AnyFigure(Clone)";
    t->OnTriggerEnter(*playerBody);
    Step();
    EXPECT_FALSE(tile) << "the level's player, whatever its template's name";
}

TEST_F(Traps, ARowWithoutTilesDoesNothingAndSaysSo) {
    LogCapture log;
    game::RandomTrap* row = Row(0);
    Step();
    EXPECT_FALSE(row->ThisTurnTrap);
    EXPECT_EQ(row->transform().childCount(), 0);
    EXPECT_TRUE(log.Contains("no tiles"));
}

// Adds spikes with a two-state animator to the shared level: a looping rest and a half-second
// spring that does not loop. Each direct OnTriggerStay call stands for one physics step of
// contact.
class Spikes : public Traps {
protected:
    game::TrapActivation* spikes = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        Traps::SetUp();
        GameObject* g = Make("Spikes");
        animator = g->AddComponent<Animator>();
        animator->controller = AnimatorController::FromJson(Json::parse(R"({
            "defaultState": "Rest", "states": [{"name": "Rest", "length": 1, "loop": true},
                                               {"name": "Spike", "length": 0.5}]})"));
        spikes = g->AddComponent<game::TrapActivation>();
        spikes->damage = 10;
    }
    game::CharacterAI* Enemy() {
        Collider& body = Body("Biter", "Enemy");
        body.gameObject().AddComponent<game::Character>();
        auto* ai = body.gameObject().AddComponent<game::CharacterAI>();
        // With damage 10, three contacts are needed: 25 falls to 15, 5 and then -5.
        ai->health = 25;
        return ai;
    }
    bool Springing() const {
        return animator->GetCurrentAnimatorStateInfo(0).IsName("Spike");
    }
};

TEST_F(Spikes, AnEnemyLosesDamageEveryStepUntilRemoved) {
    game::CharacterAI* ai = Enemy();
    Ref<GameObject> enemy = &ai->gameObject();
    Collider& body = *enemy->GetComponent<Collider>();
    spikes->OnTriggerStay(body);
    EXPECT_FLOAT_EQ(ai->health, 15);
    EXPECT_TRUE(Springing());
    spikes->OnTriggerStay(body);
    spikes->OnTriggerStay(body);
    // The enemy is removed with the step, not within the contact call, so the collider reference
    // may be used for all three contacts before it.
    Step();
    EXPECT_FALSE(enemy) << "removed once its trap health reaches 0";
}

TEST_F(Spikes, TheAnimationPlaysOncePerArrivalNotEveryStep) {
    Collider& body = *Enemy()->gameObject().GetComponent<Collider>();
    spikes->OnTriggerStay(body);
    Step(30);  // 0.1 s into the half-second spring
    // About 0.2, as 0.1 s of a 0.5 s state has run; an exact match after the next contact shows
    // that the spring was left alone.
    const float into = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    spikes->OnTriggerStay(body);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, into)
        << "not restarted while it runs";
    // 0.1 + 0.5 = 0.6 s is past the spring's end, so the next contact counts as a new arrival and
    // starts it near 0.
    RunFor(0.5);
    spikes->OnTriggerStay(body);
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f) << "sprung again";
}

TEST_F(Spikes, PlayersAndUntaggedObjectsAreUnharmed) {
    // The crate has the same health component as an enemy but not the tag, so the tag alone must
    // spare it. At health 5, a single hit of 10 would show.
    auto* stranger = Body("Crate").gameObject().AddComponent<game::CharacterAI>();
    stranger->health = 5;
    spikes->OnTriggerStay(*stranger->gameObject().GetComponent<Collider>());
    spikes->OnTriggerStay(*playerBody);
    EXPECT_FLOAT_EQ(stranger->health, 5);
    EXPECT_FALSE(Springing());
}

}  // namespace
}  // namespace arena::test
