// The one pause menu in a level: it is the face of the run's pause (Escape, the HUD's button, a
// lost focus), never opens over the upgrade screen, the revival offer, the results or a choice
// panel, and its resume hands the player back the control; and its controls page, where a key
// is rebound into the preferences and a key already taken is refused with a message.

#include "app/input/KeyBindings.h"
#include "app/ui/PauseMenu.h"
#include "engine/storage/Preferences.h"
#include "support/RunTestContext.h"

namespace arena::app {
namespace {

using game::CharacterConditions;

class MenuInALevel : public test::RunTestContext {
protected:
    PauseMenu* menu = nullptr;
    GameObject* buffPanel = nullptr;

    void SetUp() override {
        KeyBindings::ResetAll();
        menu = &PauseMenu::Create(*world);
        BuildLevel();
        buffPanel = Make("BuffPanel");
        buffPanel->SetActive(false);
        hud->BuffInterface = buffPanel;
        Step();
    }
    void ExpectRunning() {
        EXPECT_FALSE(menu->isOpen());
        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_FALSE(gameManager->isPause);
        EXPECT_EQ(player()->characterState, CharacterConditions::ControlledMovement);
    }
};

TEST_F(MenuInALevel, ThePauseButtonsToggleOpensItAndItsResumeHandsBackControl) {
    gameManager->Pause();  // what the HUD's 暫停 button calls
    Step();
    EXPECT_TRUE(menu->isOpen());
    EXPECT_EQ(player()->characterState, CharacterConditions::Paused);
    menu->Close();
    ExpectRunning();
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(menu->isOpen()) << "the toggle stayed in step: one Escape pauses again";
    PressKey(KeyCode::Escape);
    ExpectRunning();
}

TEST_F(MenuInALevel, ALostFocusPausesTheRunThroughTheMenu) {
    menu->Open();
    EXPECT_TRUE(menu->isOpen());
    EXPECT_TRUE(gameManager->isPause);
    EXPECT_EQ(Time::TimeScale(), 0);
}

struct HeldCase {
    const char* name;
    CharacterConditions condition;
};

class MenuHeldBack : public MenuInALevel, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(MenuHeldBack, NeitherEscapeNorTheButtonNorAFocusLossOpensIt) {
    player()->characterState = GetParam().condition;
    const float scale = Time::TimeScale();
    PressKey(KeyCode::Escape);
    gameManager->Pause();
    menu->Open();
    Step();
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FALSE(gameManager->isPause);
    EXPECT_EQ(Time::TimeScale(), scale);
    EXPECT_EQ(player()->characterState, GetParam().condition);
}

INSTANTIATE_TEST_SUITE_P(PauseMenu, MenuHeldBack,
                         ::testing::Values(HeldCase{"Dead", CharacterConditions::Dead},
                                           HeldCase{"ChoosingAnUpgrade",
                                                    CharacterConditions::UpgradeAbilities}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuInALevel, TheBuffPanelsPauseIsNotTheMenus) {
    buffPanel->SetActive(true);
    Time::SetTimeScale(0);
    gameManager->Pause();  // what the buff pickup does
    Step();
    EXPECT_FALSE(menu->isOpen());
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(Time::TimeScale(), 0);
}

TEST_F(MenuInALevel, AKeyIsReboundIntoThePreferencesAndATakenOneRefused) {
    menu->Open();
    menu->ShowControls();
    EXPECT_TRUE(menu->showsControls());
    const std::size_t dash = 4;
    ASSERT_STREQ(KeyBindings::kActions[dash].id, "Dash");
    menu->Rebind(dash);
    EXPECT_TRUE(KeyBindings::Offer(KeyCode::G)) << "the key goes to the controls page";
    Step();
    EXPECT_EQ(KeyBindings::Bound(dash), KeyCode::G);
    EXPECT_EQ(Preferences::GetInt("Bind.Dash"), int(KeyCode::G));
    EXPECT_NE(menu->message().find("G"), std::string::npos);
    menu->Rebind(dash);
    KeyBindings::Offer(KeyCode::W);
    Step();
    EXPECT_EQ(menu->message(), "「W」已是「向上移動」的按鍵");
    EXPECT_EQ(KeyBindings::Bound(dash), KeyCode::G) << "a refused key changes nothing";
    EXPECT_FALSE(KeyBindings::Offer(KeyCode::H)) << "no capture is waiting any more";
}

TEST_F(MenuInALevel, ClosingTheMenuDropsARebindingThatWaits) {
    menu->Open();
    menu->ShowControls();
    menu->Rebind(0);
    menu->Close();
    EXPECT_FALSE(KeyBindings::Capturing());
    EXPECT_FALSE(KeyBindings::Offer(KeyCode::Escape));
}

}  // namespace
}  // namespace arena::app
