// The results screen's 回放 button in every scene that has one: shown only where the run can be
// watched again, and a press hands the run to whoever watches it.

#include "app/setup/Setup.h"
#include "engine/content/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/run/GameManager.h"
#include "game/run/Settlement.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace arena::test {
namespace {

/// The scene's results screen, shown, with `watcher` plugged in (or none).
int PressReplayOnResults(const char* scene, bool watcher, bool& shown) {
    int watched = 0;
    if (watcher) game::Settlement::WatchReplay = [&] { ++watched; };
    World world;
    app::SetupWorld(world);
    SceneManager::LoadSceneNow(scene);
    world.Frame(1.0 / 300);
    game::GameManager::Instance->Settlement();
    world.Frame(1.0 / 300);
    GameObject* button = world.FindByPath("/Canvas/Results/Replay");
    EXPECT_TRUE(button) << scene;
    shown = button && button->activeInHierarchy();
    if (shown) {
        EXPECT_EQ(button->transform().GetChild(0)->gameObject().GetComponent<Text>()->text, "回放");
        button->GetComponent<Button>()->Press();
    }
    game::Settlement::WatchReplay = nullptr;
    return watched;
}

TEST(ReplayButton, ShowsWhereTheRunCanBeWatchedAndHandsItOver) {
    ScopedDataFolder data;
    for (const char* scene : {"LevelScene_Phone", "BossLevelScene", "TowerStageScene"}) {
        bool shown = false;
        EXPECT_EQ(PressReplayOnResults(scene, true, shown), 1) << scene;
        EXPECT_TRUE(shown) << scene;
        EXPECT_EQ(PressReplayOnResults(scene, false, shown), 0) << scene;
        EXPECT_FALSE(shown) << scene << ": headless, nothing could show it";
    }
}

}  // namespace
}  // namespace arena::test
