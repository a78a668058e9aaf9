// Buff pickups and the buff panel: an untouched pickup goes after 20 s; the run's player (either
// figure template) touching one stops the game at once and opens the panel, once; the marked
// buff is applied on confirmation with its HUD countdown, and closing the panel resumes the run.

#include "engine/physics/SphereCollider.h"
#include "game/pickups/BuffTake.h"
#include "game/pickups/Buff_Function.h"
#include "support/RunTestContext.h"

namespace arena::test {
namespace {

using game::CharacterConditions;

class BuffChoice : public RunTestContext {
protected:
    GameObject* panel = nullptr;
    game::Buff_Function* choice = nullptr;
    Collider* playerBody = nullptr;

    void SetUp() override {
        heartHealth = true;
        BuildLevel();
        panel = Make("BuffPanel");
        choice = panel->AddComponent<game::Buff_Function>();
        panel->SetActive(false);
        hud->BuffInterface = panel;
        gui->buffManager = buffs;
        Step();
        playerBody = player()->gameObject().AddComponent<SphereCollider>();
    }
    /// A pickup lying in the level: a root with the pickup on a child, as a template may hold it.
    Ref<GameObject> Pickup() {
        GameObject* root = Make("BuffPickup(Clone)");
        Make("Trigger", &root->transform())->AddComponent<game::BuffTake>();
        return Ref<GameObject>(root);
    }
    static void Touch(const Ref<GameObject>& pickup, Collider& who) {
        pickup->transform()
            .GetChild(0)
            ->gameObject()
            .GetComponent<game::BuffTake>()
            ->OnTriggerEnter(who);
    }
    void Confirm() {
        choice->CheckBuffChoose();
        choice->CloseBuffPanel();
    }
};

TEST_F(BuffChoice, AnUntouchedPickupIsGoneAfterTwentySeconds) {
    Ref<GameObject> pickup = Pickup();
    RunFor(19.9);
    EXPECT_TRUE(pickup);
    RunFor(0.2);
    EXPECT_FALSE(pickup) << "the whole pickup goes, not only its trigger";
}

TEST_F(BuffChoice, ThePlayerTouchingItStopsTheGameAndOpensThePanelOnce) {
    Ref<GameObject> pickup = Pickup();
    Touch(pickup, *playerBody);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(gameManager->isPause);
    EXPECT_EQ(player()->characterState, CharacterConditions::Paused);
    Touch(pickup, *playerBody);  // a second contact in the same frame
    EXPECT_TRUE(gameManager->isPause) << "one pickup toggles the pause once";
    Step();
    EXPECT_FALSE(pickup);
}

TEST_F(BuffChoice, AnEnemyPassesThroughAndTheOtherFigureTakesItToo) {
    Ref<GameObject> pickup = Pickup();
    Touch(pickup, *Make("Enemy")->AddComponent<SphereCollider>());
    EXPECT_FALSE(panel->activeSelf());
    player()->gameObject().name = "Player_Character_Demo_male(Clone)";
    Touch(pickup, *playerBody);
    EXPECT_TRUE(panel->activeSelf()) << "the level's player, whatever its template's name";
}

TEST_F(BuffChoice, OnlyTheLastMarkedBuffIsAppliedAndClosingResumesTheRun) {
    Touch(Pickup(), *playerBody);
    choice->AttackIsClick();
    choice->DefenseIsClick();
    Confirm();
    auto* health = playerHealth();
    EXPECT_EQ(health->DefenseAcount, 10);
    EXPECT_TRUE(buffs->Buff3->activeSelf());
    EXPECT_FALSE(buffs->Buff2->activeSelf());
    EXPECT_FALSE(player()->AB) << "no attack buff";
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(gameManager->isPause);
    EXPECT_EQ(player()->characterState, CharacterConditions::ControlledMovement);
}

TEST_F(BuffChoice, ConfirmingBeforeAnyChoiceAppliesNothingAndKeepsThePanel) {
    Touch(Pickup(), *playerBody);
    Confirm();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_FALSE(buffs->Buff1->activeSelf() || buffs->Buff2->activeSelf() ||
                 buffs->Buff3->activeSelf());
}

TEST_F(BuffChoice, TheMarkStaysAndConfirmingTheHealAgainRestartsHealAndIcon) {
    playerHealth()->currentHealth = 1;
    Touch(Pickup(), *playerBody);
    choice->HellIsClick();
    Confirm();
    EXPECT_EQ(playerHealth()->currentHealth, 2);
    RunFor(12);
    EXPECT_EQ(playerHealth()->currentHealth, 4);
    Touch(Pickup(), *playerBody);
    Confirm();  // the heal is still marked from the last panel
    EXPECT_EQ(playerHealth()->currentHealth, 5) << "the heal starts over at its first step";
    EXPECT_TRUE(buffs->Buff1->activeSelf());
    RunFor(29.9);
    EXPECT_TRUE(buffs->Buff1->activeSelf()) << "the icon restarted with the heal";
    RunFor(0.2);
    EXPECT_FALSE(buffs->Buff1->activeSelf());
}

TEST_F(BuffChoice, EscapeCannotResumeTheGameBehindThePanel) {
    Touch(Pickup(), *playerBody);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(gameManager->isPause);
    choice->DefenseIsClick();
    Confirm();
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace arena::test
