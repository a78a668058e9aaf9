/*
 * Runs a background scene load and the bar that follows it. Start picks the target and hands it to
 * StartLoading_4, which holds the new scene back until the bar has counted to 100. That routine
 * and startload both keep their operation in _async, so a later load replaces the earlier one
 * there.
 */
#include "game/frontend/LoadingScene.h"

#include "engine/content/SceneManager.h"

#include <fmt/format.h>

namespace arena::game {

void LoadingScene::Start() {
    if (!loadOnStart) return;
    std::string target = Next.get().empty() ? SceneName : Next.get();
    // Cleared once copied, so a later loading screen that is handed nothing falls back to its own
    // SceneName.
    Next = std::string();
    StartRoutine(StartLoading_4(target));
}

void LoadingScene::startload() {
    _async = SceneManager::LoadSceneAsync(SceneName);
    _async->allowSceneActivation = true;
}

void LoadingScene::Show(float value) {
    if (loadingBar) loadingBar->SetValue(value);
}

void LoadingScene::ShowPercent(int percent) {
    shown = percent;
    Show(float(percent));
    if (progressText) progressText->text = fmt::format("載入中… {}%", percent);
}

Routine LoadingScene::LoadLevelWithBar(std::string) {
    // The course as it has always run, float steps compared with double limits: it pauses
    // three times (at about 0.925, 0.930 and 0.935) and loads after 133 steps.
    float a = 0, i = 0;
    while (i < 1.15) {
        if (i < 0.5) a = 0.015f;
        if (0.5 < i && i < 0.8) a = 0.01f;
        if (0.92 < i && i < 0.935) co_await WaitForSeconds(0.5f);
        if (0.8 < i && i < 1.15) a = 0.005f;
        Show(i);
        co_await WaitForSeconds(0.02f);
        i = i + a;
    }
    SceneManager::LoadScene(SceneName);
}

Routine LoadingScene::StartLoading_4(std::string level) {
    int target = 0;
    ShowPercent(0);
    _async = SceneManager::LoadSceneAsync(level);
    _async->allowSceneActivation = false;
    while (_async->progress() < 0.9f) {
        if (!_async->error().empty()) {  // a scene that cannot load: say so and stay here
            if (progressText) progressText->text = "載入失敗";
            co_return;
        }
        // At progress 0.5 the target is 50, and the inner loop counts up to it one percent a
        // frame.
        target = int(_async->progress() * 100);
        while (shown < target) {
            ShowPercent(shown + 1);
            co_await WaitForEndOfFrame();
        }
        co_await NextFrame();
    }
    // Counts whatever is left: a load already at 0.9 on the first look runs from 0 to 100 here.
    while (shown < 100) {
        ShowPercent(shown + 1);
        co_await WaitForEndOfFrame();
    }
    _async->allowSceneActivation = true;
}

}  // namespace arena::game
