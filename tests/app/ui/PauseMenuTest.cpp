/*
 * Drives the pause menu with key presses and clicks in a headless world and checks that the menu,
 * the game clock, the run's own pause and the stored settings agree. The base fixture creates a
 * menu for each test, and a derived one adds a run whose pause answers the same Escape key, with
 * the menu created before or after it. Time scale and preferences are shared static state, so the
 * fixture clears the settings keys it depends on before each test. The last tests need no world
 * and check only how settings are clamped, combined and cycled.
 */
#include "app/ui/PauseMenu.h"

#include "app/settings/AppSettings.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/FrontEndScene.h"
#include "game/run/CharacterPause.h"
#include "game/run/GUIManager.h"
#include "game/run/GameManager.h"
#include "support/UiTestContext.h"

namespace arena::app {
namespace {

class Menu : public test::UiTestContext {
protected:
    void SetUp() override {
        for (const char* k :
             {AppSettings::kMusicVolume, AppSettings::kFrameRateCap, AppSettings::kScreenEffects})
            Preferences::DeleteKey(k);
    }
    // Initialised while the fixture is constructed, so the menu already exists when SetUp deletes
    // the keys.
    PauseMenu& menu = PauseMenu::Create(*world);
    // One frame with the key down and one with it up, so that a second Tap counts as a new press
    // and not as a key still held.
    void Tap(KeyCode key) {
        input.SetKey(key, true);
        Step();
        input.SetKey(key, false);
        Step();
    }
    /// The screen point at the middle of the menu button whose label reads `prefix`...
    Vector2 ButtonWith(const std::string& prefix) {
        // Only the start of a label is compared, so a button can be found without knowing what
        // follows its name. The first match wins.
        for (Text* t : world->FindComponents<Text>())
            if (t->text.rfind(prefix, 0) == 0) {
                // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
                auto c = t->rectTransform().GetWorldCorners();
                return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
            }
        ADD_FAILURE() << "no button " << prefix;
        return {};
    }
};

TEST_F(Menu, EscapeOpensAndClosesItStoppingGameTimeMeanwhile) {
    // A scale other than 1 shows that closing restores the earlier value and does not simply set
    // normal speed.
    Time::SetTimeScale(0.5f);
    Tap(KeyCode::Escape);
    EXPECT_TRUE(menu.isOpen());
    EXPECT_EQ(Time::TimeScale(), 0);
    Tap(KeyCode::Escape);
    EXPECT_FALSE(menu.isOpen());
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

/// Answers Escape in its Update, as a screen that closes on it does (the upgrade screen).
class EscapeTaker : public Component {
public:
    void Update() override {
        // Marks the press as used for this frame, which the menu has to respect when its own turn
        // comes.
        if (Input::GetKeyDown(KeyCode::Escape)) Input::UseKeyDown(KeyCode::Escape);
    }
};

TEST_F(Menu, AnEscapeAlreadyAnsweredInTheFrameOpensNothing) {
    GameObject* taker = Make("UpgradeScreen");
    taker->AddComponent<EscapeTaker>();
    Tap(KeyCode::Escape);
    EXPECT_FALSE(menu.isOpen());
    // The same key opens the menu once the taker is gone, which proves that the used press was
    // what held it back.
    world->Destroy(taker);
    Step();
    Tap(KeyCode::Escape);
    EXPECT_TRUE(menu.isOpen());
}

TEST_F(Menu, InTheFrontEndNeitherEscapeNorALostFocusOpensItOrStopsTheClock) {
    Make("FrontEnd")->AddComponent<game::FrontEndScene>();
    Step();
    Tap(KeyCode::Escape);
    EXPECT_FALSE(menu.isOpen());
    menu.Open();  // what the window does when it loses focus
    EXPECT_FALSE(menu.isOpen());
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(Menu, ClosingLeavesATimeScaleTheGameSetWhileItWasOpen) {
    menu.Open();
    // Opening set the scale to 0. Finding another value at closing means the game changed it
    // meanwhile, so the remembered scale must not overwrite it.
    Time::SetTimeScale(0.25f);
    menu.Close();
    EXPECT_EQ(Time::TimeScale(), 0.25f);
}

TEST_F(Menu, ItsButtonsAreClickableAndStoreTheirSettings) {
    menu.Open();
    Step();
    ClickAt(ButtonWith("幀率上限"));
    // With the stored cap deleted in SetUp, one click moves from no cap to the first step, 30.
    EXPECT_EQ(AppSettings::FrameRateCap(), 30);
    ClickAt(ButtonWith("畫面震動"));
    EXPECT_FALSE(AppSettings::ScreenEffects());
    ClickAt(ButtonWith("繼續"));
    EXPECT_FALSE(menu.isOpen());
}

/// A level's run: its state and screens, and a player whose Escape toggles the run's pause.
class MenuInARun : public Menu, public ::testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    game::GameManager* run = nullptr;

    /// The run is made before or after the menu, so its Escape is answered first or last.
    void MakeRun() {
        GameObject* g = Make("Game");
        g->AddComponent<game::GUIManager>();
        run = g->AddComponent<game::GameManager>();
        Make("Player")->AddComponent<game::CharacterPause>();
        Step();
    }
};

TEST_P(MenuInARun, ClosingItResumesARunThatEscapePausedWithIt) {
    auto [runFirst, closeWithButton] = GetParam();
    if (runFirst) {
        // The fixture has already made a menu, so to put the run first that one is destroyed and
        // another created after the run. From here on the menu member refers to a destroyed object
        // and must not be used.
        world->DestroyImmediate(&menu.gameObject());
        MakeRun();
        PauseMenu::Create(*world);
    } else {
        MakeRun();
    }
    // Looked up in the world because the menu member is valid in only one of the two orders.
    auto* open = world->FindComponents<PauseMenu>().front();
    Tap(KeyCode::Escape);
    ASSERT_TRUE(open->isOpen());
    ASSERT_TRUE(run->isPause) << "the run pauses on the same key";
    if (closeWithButton)
        ClickAt(ButtonWith("繼續"));
    else
        Tap(KeyCode::Escape);
    EXPECT_FALSE(open->isOpen());
    EXPECT_FALSE(run->isPause) << "a closed menu over a paused run leaves the player frozen";
    EXPECT_EQ(Time::TimeScale(), 1);
}

// Two booleans combine into four cases: either order of creation with either way of closing.
INSTANTIATE_TEST_SUITE_P(OrderAndWayOfClosing, MenuInARun,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

// Checks both directions: moving the slider writes the preference, and a preference changed while
// the menu is closed reaches the slider on opening.
TEST_F(Menu, SlidersStoreTheVolumeAndShowTheStoredOne) {
    menu.musicSlider()->SetValue(40);
    EXPECT_EQ(Preferences::GetInt(AppSettings::kMusicVolume), 40);
    EXPECT_FLOAT_EQ(AppSettings::MusicGain(), 0.4f);
    Preferences::SetInt(AppSettings::kMusicVolume, 70);
    menu.Open();
    EXPECT_EQ(menu.musicSlider()->value(), 70);
}

TEST(AppSettingsStore, OutOfRangeValuesAreClampedOnTheWayInAndOut) {
    AppSettings::SetEffectVolume(250);
    EXPECT_FLOAT_EQ(AppSettings::EffectGain(), 1);
    // Written straight to the preferences, past the setter's clamp, so reading has to clamp as
    // well.
    Preferences::SetInt(AppSettings::kEffectVolume, -9);  // a hand-edited file
    EXPECT_FLOAT_EQ(AppSettings::EffectGain(), 0);
    Preferences::DeleteKey(AppSettings::kEffectVolume);
    EXPECT_FLOAT_EQ(AppSettings::EffectGain(), 1) << "never set: full volume";
}

struct RateCase {
    int game, cap, expected;
};

TEST(AppSettingsStore, TheLoopHoldsToTheLowerOfTheGamesTargetAndTheCap) {
    // A game target of -1 and a cap of 0 both mean no limit, so a plain minimum would be wrong: it
    // would give -1 for -1 with 60, and 0 for 300 with 0. Only when both are set does the lower
    // win, as with 300 and 60.
    const RateCase cases[] = {
        {-1, 0, -1}, {300, 0, 300}, {-1, 60, 60}, {300, 60, 60}, {30, 60, 30}};
    for (const RateCase& c : cases)
        EXPECT_EQ(AppSettings::EffectiveFrameRate(c.game, c.cap), c.expected)
            << c.game << " " << c.cap;
}

TEST(AppSettingsStore, CapsCycleAndAnUnknownOneStartsOver) {
    EXPECT_EQ(AppSettings::NextCap(0), 30);
    EXPECT_EQ(AppSettings::NextCap(120), 0);
    // 45 is not one of the steps, so the cycle returns to 0, no cap, and not to the nearest step.
    EXPECT_EQ(AppSettings::NextCap(45), 0);
}

}  // namespace
}  // namespace arena::app
