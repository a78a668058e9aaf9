#pragma once
// LoadingScene: the loading screen. On its first frame it loads its scene in the background
// behind a percentage bar that counts through every whole percent, at most one per frame, and
// lets the loaded scene replace this one when the bar is full. The scene it loads is its
// `SceneName`, unless the move that opened the loading screen handed it another (`Next`).
//
// Two other ways to load are kept for scenes that bind them: a timed bar that runs a fixed
// course of a little over four seconds before loading, and a plain background load.

#include "engine/content/AsyncOperation.h"
#include "engine/core/Core.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace arena::game {

/// A progress bar over a background scene load.
class LoadingScene : public Component {
public:
    /// The scene the next loading screen loads instead of its SceneName, handed over by the
    /// move that opened it (ChangeScene); taken, and cleared, when a loading screen starts.
    static inline ClassWide<std::string> Next;

    /// The bar, 0 to 100 for the percentage bar (the timed bar runs from 0 to 1.15).
    Ref<Slider> loadingBar;
    /// The scene to load.
    std::string SceneName;
    /// Shows the percentage, or that the load failed (optional).
    Ref<Text> progressText;
    /// Starts the percentage bar on the first frame.
    bool loadOnStart = true;
    /// The background load in progress.
    std::shared_ptr<AsyncOperation> _async;

    template <class V>
    void Reflect(V& v) {
        v.Field("loadingBar", loadingBar);
        v.Field("SceneName", SceneName);
        v.Field("progressText", progressText);
        v.Field("loadOnStart", loadOnStart);
        v.State("shown", shown);
        v.Op("startload", &LoadingScene::startload);
        v.Op("LoadLevelWithBar", &LoadingScene::StartTimedBar);
        v.Op("StartLoading_4", &LoadingScene::StartPercentageBar);
    }

    void Start() override;
    /// Loads SceneName in the background and switches to it as soon as it is loaded.
    void startload();
    /// The timed bar, then SceneName (the argument is not used).
    Routine LoadLevelWithBar(std::string level);
    /// The percentage bar over a background load of `level`.
    Routine StartLoading_4(std::string level);

    /// The percentage the bar shows, 0 to 100.
    int shown = 0;

private:
    void StartTimedBar(std::string level) { StartRoutine(LoadLevelWithBar(std::move(level))); }
    void StartPercentageBar(std::string level) { StartRoutine(StartLoading_4(std::move(level))); }
    void Show(float value);
    void ShowPercent(int percent);
};

}  // namespace arena::game
