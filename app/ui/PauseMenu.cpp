#include "app/ui/PauseMenu.h"

#include "app/ui/AppSettings.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/FrontEndScene.h"
#include "game/run/GameManager.h"

#include <fmt/format.h>

namespace arena::app {

PauseMenu& PauseMenu::Create(World& world) {
    GameObject* root = world.CreateGameObject("AppPauseMenu");
    world.DontDestroyOnLoad(*root);
    auto* menu = root->AddComponent<PauseMenu>();
    menu->Build();
    menu->Refresh();
    return *menu;
}

namespace {

game::GameManager* Run() {
    const Ref<game::GameManager>& run = game::GameManager::Instance;
    return run.Get();
}

bool RunPaused() {
    return Run() && Run()->isPause;
}

}  // namespace

void PauseMenu::LateUpdate() {
    // In the front end Escape is the back key (its scene asks before leaving): it only closes
    // a menu opened otherwise (the window losing focus).
    const bool opens = !game::FrontEndScene::Active();
    if (Input::GetKeyDown(KeyCode::Escape) && (open_ || opens)) {
        if (open_) {
            Close();
        } else {
            // The run's own pause has answered the same key by now: when it paused, closing
            // the menu has to lift that pause rather than give back a time scale.
            bool pausedWithMenu = RunPaused() && !runWasPaused_;
            Open();
            runPausedWithMenu_ = pausedWithMenu;
        }
    }
    runWasPaused_ = RunPaused();
}

void PauseMenu::Open() {
    if (open_) return;
    open_ = true;
    runPausedWithMenu_ = false;
    resumeScale_ = Time::TimeScale();
    Time::SetTimeScale(0);
    Refresh();
    panel_->SetActive(true);
}

void PauseMenu::Close() {
    if (!open_) return;
    open_ = false;
    panel_->SetActive(false);
    bool runStillPaused = runPausedWithMenu_ && RunPaused();
    runPausedWithMenu_ = false;
    if (runStillPaused) {
        resumeScale_.reset();
        Run()->Pause();  // lifts the run's pause: its time scale and the player's control
        return;
    }
    if (resumeScale_ && Time::TimeScale() == 0) Time::SetTimeScale(*resumeScale_);
    resumeScale_.reset();
}

void PauseMenu::CycleFrameRateCap() {
    AppSettings::SetFrameRateCap(AppSettings::NextCap(AppSettings::FrameRateCap()));
    Refresh();
}

void PauseMenu::ToggleScreenEffects() {
    AppSettings::SetScreenEffects(!AppSettings::ScreenEffects());
    Refresh();
}

Slider* PauseMenu::musicSlider() const {
    return music_ ? music_->GetComponent<Slider>() : nullptr;
}

Slider* PauseMenu::effectSlider() const {
    return effects_ ? effects_->GetComponent<Slider>() : nullptr;
}

void PauseMenu::Refresh() {
    if (Slider* s = musicSlider()) s->SetValueWithoutNotify(AppSettings::MusicGain() * 100);
    if (Slider* s = effectSlider()) s->SetValueWithoutNotify(AppSettings::EffectGain() * 100);
    int cap = AppSettings::FrameRateCap();
    if (capLabel_) capLabel_->text = cap > 0 ? fmt::format("幀率上限：{}", cap) : "幀率上限：不限";
    if (effectsLabel_)
        effectsLabel_->text =
            AppSettings::ScreenEffects() ? "畫面震動與閃光：開" : "畫面震動與閃光：關";
}

}  // namespace arena::app
