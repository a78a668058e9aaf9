// The upgrade zone: the prompt while a buyer stands inside, the key only from ControlledMovement,
// Escape closing the screen without also pausing, the buyer counted by its colliders, and a buyer
// who dies inside.

#include "engine/physics/SphereCollider.h"
#include "support/UpgradeTestContext.h"

namespace arena::test {
namespace {

using game::CharacterConditions;

// Checks how the zone follows its buyer and when it lets the upgrade screen open. Each test starts
// with the player already standing inside the zone, one ability priced at 1 and a stock of 10.
// From there a test moves colliders, presses keys or kills the player, and reads the zone's
// trigger fields, the prompt, the screen and the pause flag. Moves need some simulated time before
// the zone's fields are read.
class Zone : public UpgradeTestContext {
protected:
    void SetUp() override { BuildUpgradeLevel({Damage({1})}, 10); }
    void MovePlayer(Vector3 to) {
        player()->transform().SetPosition(to);
        // Setting the position alone tells the zone nothing; the short run lets physics report the
        // entering or leaving.
        RunFor(0.05);
    }
};

TEST_F(Zone, ThePromptShowsWhileTheBuyerStandsInside) {
    EXPECT_TRUE(zone->hasTrigger);
    EXPECT_EQ(zone->triggerCharacter.Get(), player());
    EXPECT_TRUE(prompt->activeSelf());
    MovePlayer({30, 0, 30});
    EXPECT_FALSE(zone->hasTrigger);
    EXPECT_FALSE(prompt->activeSelf());
    PressKey(KeyCode::Space);
    EXPECT_FALSE(ScreenShown()) << "outside the zone the key does nothing";
    MovePlayer(spawnPoint->transform().position());
    EXPECT_TRUE(prompt->activeSelf());
}

TEST_F(Zone, TheKeyOpensTheFilledScreenOnlyForABuyerInControl) {
    // The player stays inside the zone throughout, so the condition alone decides whether the key
    // works.
    for (CharacterConditions s :
         {CharacterConditions::Dashing, CharacterConditions::Frozen, CharacterConditions::Paused}) {
        player()->characterState = s;
        PressKey(KeyCode::Space);
        EXPECT_FALSE(ScreenShown()) << int(s);
    }
    player()->characterState = CharacterConditions::ControlledMovement;
    PressKey(KeyCode::Space);
    EXPECT_TRUE(ScreenShown());
    EXPECT_EQ(selector->_user.Get(), player());
    // Read straight after the key press, with no further step in between.
    EXPECT_EQ(TextOf(Button(0).levelText), "LV. 1") << "filled before it is shown";
    EXPECT_EQ(Time::TimeScale(), 0);
}

TEST_F(Zone, EscapeClosesTheScreenAndOpensNoPause) {
    PressKey(KeyCode::Space);
    ASSERT_TRUE(ScreenShown());
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(ScreenShown());
    EXPECT_FALSE(gameManager->isPause) << "the press that closed the screen was used up";
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(player()->characterState, CharacterConditions::ControlledMovement);
    // The ability costs 1 and was affordable, so an unwanted purchase would show as 9.
    EXPECT_EQ(stock()->currentStock, 10) << "Escape buys nothing";
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(gameManager->isPause) << "the next press pauses as ever";
}

TEST_F(Zone, OnlyTheLastOfTheBuyersCollidersLeavingClearsIt) {
    GameObject* hitBox = Make("HitBox", &player()->transform());
    hitBox->layer = kPlayerLayer;
    auto* sphere = hitBox->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.3f;
    // The zone must first have seen the second collider enter; without this run its later leaving
    // would prove nothing.
    RunFor(0.05);
    // Only the child moves. The player's own collider stays inside, so the buyer must remain.
    hitBox->transform().localPosition = {20, 0, 0};  // one collider leaves
    RunFor(0.05);
    EXPECT_TRUE(zone->hasTrigger);
    EXPECT_TRUE(prompt->activeSelf());

    GameObject* stranger = Make("Stranger");
    // The stranger shares the player's layer, so the layer alone cannot tell them apart; its
    // leaving must not clear or replace the buyer.
    stranger->layer = kPlayerLayer;
    stranger->transform().SetPosition(spawnPoint->transform().position());
    stranger->AddComponent<SphereCollider>()->radius = 0.3f;
    RunFor(0.05);
    stranger->transform().SetPosition({-30, 0, -30});  // someone else passes through
    RunFor(0.05);
    EXPECT_EQ(zone->triggerCharacter.Get(), player());
    PressKey(KeyCode::Space);
    EXPECT_TRUE(ScreenShown());
}

TEST_F(Zone, ABuyerWhoDiesInsideIsForgotten) {
    playerHealth()->Kill();
    // One step is enough, and the body is not moved: death itself clears the buyer and hides the
    // prompt.
    Step();
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_FALSE(zone->hasTrigger);
    EXPECT_FALSE(zone->triggerCharacter);
}

}  // namespace
}  // namespace arena::test
