// Moving between scenes: the delayed run start and its weapon check, the loading screen's
// bars, the back key, and the front end's clock.

#include "engine/core/Application.h"
#include "game/frontend/ChangeScene.h"
#include "game/frontend/DetectBack.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/LoadingScene.h"
#include "game/frontend/Quit.h"
#include "game/record/ModelPartChange.h"
#include "support/FrontEndTestContext.h"
#include "support/SceneLoadError.h"

namespace arena::test {
namespace {

/// Writes down the bar's value in every frame, as the frame is drawn (after LateUpdate).
class BarWatcher : public Component {
public:
    Ref<game::LoadingScene> loading;
    std::vector<int> drawn;
    void LateUpdate() override {
        // The reference turns false once the loading screen is destroyed with its scene, so the
        // record ends with the last value drawn.
        if (loading) drawn.push_back(loading->shown);
    }
};

class SceneMoves : public FrontEndTestContext {
protected:
    void SetUp() override {
        // The base sets up first, since the assets and the world are used below.
        FrontEndTestContext::SetUp();
        TypeRegistry::Global().Register<BarWatcher>("BarWatcher");
        assets.Scene("Menu", R"({ "objects": [ { "name": "MenuRoot" } ] })");
        assets.Scene("Level", R"({ "objects": [ { "name": "LevelRoot" } ] })");
        // This screen names Menu as its own target, which applies when no other scene has handed
        // one over.
        assets.Scene("Loading", R"({ "objects": [ { "name": "Screen",
            "components": [ { "type": "LoadingScene", "fields": { "SceneName": "Menu" } } ] } ] })");
        // An empty string means the scene loaded, so each test starts with Menu active.
        ASSERT_EQ(SceneLoadError("Menu"), "");
    }
    // The hint starts hidden, so finding it active later proves that the mover refused the press.
    game::ChangeScene* Mover(const std::string& target) {
        GameObject* hint = Make("WeaponHint");
        hint->SetActive(false);
        auto* move = Make("StartButton")->AddComponent<game::ChangeScene>();
        move->Scene_name = target;
        move->weaponPoint = hint;
        return move;
    }
    // RealWeapon belongs to the class rather than to a mover, so this works before or after Mover
    // is called.
    void ChooseAWeapon() {
        GameObject* weapon = world->CreateStaged("Handgun");
        world->MakeTemplate(*weapon);
        game::ModelPartChange::RealWeapon = weapon;
    }
};

TEST_F(SceneMoves, ARunStartsAfterItsDelayOnlyWithAWeaponChosen) {
    LogCapture log;
    game::ChangeScene* move = Mover("Level");
    // With no weapon chosen the press shows the hint and logs a message, and no move is left
    // waiting.
    move->Delaychange();
    RunFor(1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
    EXPECT_TRUE(move->weaponPoint->activeSelf());
    EXPECT_TRUE(log.Contains("請選擇武器!!"));
    ChooseAWeapon();
    move->Delaychange();
    // The two runs bracket the delay: the first ends 0.02 s before it and the second 0.02 s after
    // it.
    RunFor(game::ChangeScene::kDelay - 0.02);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu") << "still waiting";
    RunFor(0.04);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Level");
}

TEST_F(SceneMoves, PressesWhileADelayedMoveWaitsAreIgnored) {
    int loads = 0;
    // Added after SetUp has loaded Menu, so the count covers only the moves made here.
    SceneManager::AddSceneLoadedListener([&](const std::string&) { ++loads; });
    ChooseAWeapon();
    game::ChangeScene* move = Mover("Level");
    move->Delaychange();
    RunFor(0.2);
    move->Delaychange();  // the second press of a double click
    EXPECT_TRUE(move->IsPending());
    RunFor(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Level");
}

TEST_F(SceneMoves, AMoveThroughTheLoadingScreenLoadsItsTargetThere) {
    game::ChangeScene* move = Mover("Level");
    move->throughLoading = "Loading";
    // This call has no delay: one step later the loading screen is active, and it reads its
    // target, Level, from LoadingScene::Next.
    move->Change_Scene();
    Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Loading");
    EXPECT_TRUE(StepUntilScene("Level"));
    EXPECT_EQ(game::LoadingScene::Next.get(), "") << "the hand-over is used once";
    // Next is empty by now, so the screen falls back to its SceneName, Menu.
    SceneManager::LoadSceneNow("Loading");  // entered otherwise, it loads its own scene
    EXPECT_TRUE(StepUntilScene("Menu"));
}

TEST_F(SceneMoves, ThePercentageBarCountsEveryPercentOnePerFrameBeforeTheSwitch) {
    SceneManager::LoadSceneNow("Loading");
    // The watcher cannot live in the Loading scene, or it would be destroyed along with the bar it
    // records.
    GameObject* keeper = Make("Watcher");
    world->DontDestroyOnLoad(*keeper);  // it watches to the very end
    auto* watcher = keeper->AddComponent<BarWatcher>();
    watcher->loading = GameObject::Find("Screen")->GetComponent<game::LoadingScene>();
    // The menu is quick to load: read (progress 0.45, so a target of 45), then built (0.9).
    while (SceneManager::GetActiveSceneName() == "Loading" && watcher->drawn.size() < 300) Step();
    // The loop also gives up after 300 recorded values, so this tells a finished load from a stuck
    // one.
    ASSERT_EQ(SceneManager::GetActiveSceneName(), "Menu");
    const std::vector<int>& drawn = watcher->drawn;
    ASSERT_FALSE(drawn.empty());
    // When the target jumps from 45 to 90, the bar must still draw 46, 47 and so on, with no value
    // skipped or repeated.
    for (std::size_t i = 1; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i], drawn[i - 1] + 1) << "frame " << i;
    EXPECT_EQ(drawn.back(), 100) << "the scene switches once the bar is full";
}

TEST_F(SceneMoves, TheBarNeverRunsAheadOfTheLoad) {
    // Templates make the load take several frames: the bar climbs towards each target as the
    // load reports it and never runs ahead of it.
    for (const char* t : {"A", "B", "C", "D", "E", "F", "G", "H"})
        assets.Prefab(t, R"({ "name": "T" })");
    assets.Scene("Big", R"({ "objects": [ { "prefab": "A" }, { "prefab": "B" }, { "prefab": "C" },
        { "prefab": "D" }, { "prefab": "E" }, { "prefab": "F" }, { "prefab": "G" }, { "prefab": "H" } ] })");
    auto* screen = Make("Screen")->AddComponent<game::LoadingScene>();
    // Keeps the component from loading at its start, so the test can run the routine itself and
    // hold on to the operation.
    screen->loadOnStart = false;
    Step();
    screen->StartRoutine(screen->StartLoading_4("Big"));
    // Checked without a step in between: StartRoutine runs the routine at once up to its first
    // wait, by which time the load exists.
    ASSERT_TRUE(screen->_async);
    // A shared pointer of its own keeps the progress readable after the screen has gone with its
    // scene.
    std::shared_ptr<AsyncOperation> load = screen->_async;
    int frames = 0;
    while (SceneManager::GetActiveSceneName() != "Big" && frames < 300) {
        const int shown = screen->shown;
        Step();
        ++frames;
        // At 0.9 the load is built and the bar goes on to 100, past the reported progress, so the
        // limit holds only below that. A progress of 0.45, for example, allows at most 45.
        if (load->progress() < 0.9f) {
            EXPECT_LE(shown, int(load->progress() * 100)) << "frame " << frames;
        }
    }
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Big");
    EXPECT_GE(frames, 100) << "one percent per frame at most";
}

TEST_F(SceneMoves, TheTimedBarLoadsAfter133StepsAndThreeHalfSecondPauses) {
    auto* screen = Make("Screen")->AddComponent<game::LoadingScene>();
    screen->SceneName = "Level";
    screen->loadOnStart = false;
    Step();
    // The routine loads the screen's SceneName, Level, and not the name passed to it.
    screen->StartRoutine(screen->LoadLevelWithBar("ignored"));
    const double course = 133 * 0.02 + 3 * 0.5;  // 4.16 s
    // Steps of 1 ms keep frame rounding small over the many waits. The checks fall at 4.11 s and
    // 4.21 s.
    RunFor(course - 0.05, 0.001);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
    RunFor(0.1, 0.001);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Level");
}

TEST_F(SceneMoves, AFailedLoadStaysOnTheLoadingScreenAndSaysSo) {
    LogCapture log;
    auto* screen = Make("Screen")->AddComponent<game::LoadingScene>();
    screen->SceneName = "Nowhere";
    screen->progressText = Make("Percent")->AddComponent<Text>();
    // loadOnStart keeps its default here, so the component tries the load by itself when it
    // starts.
    RunFor(1);
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Menu");
    EXPECT_EQ(screen->progressText->text, "載入失敗");
}

// Adds the question panel, hidden, and the component that toggles it. Neither a front-end scene
// nor Quit is present until a test adds it.
class BackKey : public SceneMoves {
protected:
    GameObject* leave = nullptr;
    void SetUp() override {
        SceneMoves::SetUp();
        leave = Make("LeaveBG");
        leave->SetActive(false);
        Make("Back")->AddComponent<game::DetectBack>()->LeaveBG = leave;
    }
};

TEST_F(BackKey, AsksBeforeLeavingAndASecondPressTakesTheQuestionAway) {
    Make("FrontEnd")->AddComponent<game::FrontEndScene>();
    Press(KeyCode::Escape);
    EXPECT_TRUE(leave->activeSelf());
    Press(KeyCode::Escape);
    EXPECT_FALSE(leave->activeSelf());
    EXPECT_FALSE(Application::isQuitting());
    // Escape only shows or hides the question; leaving takes this separate call, as the panel's
    // button would make it.
    GameObject::Find("Back")->GetComponent<game::DetectBack>()->QuitGame();
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(BackKey, DuringARunTheKeyPausesAndNothingHereListens) {
    Make("Quitter")->AddComponent<game::Quit>();
    Press(KeyCode::Escape);
    EXPECT_FALSE(leave->activeSelf());
    EXPECT_FALSE(Application::isQuitting()) << "no front-end scene: the key is the pause key";
    // The same key now reaches Quit, because a FrontEndScene exists.
    Make("FrontEnd")->AddComponent<game::FrontEndScene>();
    Press(KeyCode::Escape);
    EXPECT_TRUE(Application::isQuitting()) << "a scene with Quit ends at once";
}

TEST_F(SceneMoves, AFrontEndSceneStartsTheClockAgain) {
    Time::SetTimeScale(0);  // as the results screen leaves it
    // The clock is checked without a step, so the component must restart it while being added.
    Make("FrontEnd")->AddComponent<game::FrontEndScene>();
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace arena::test
