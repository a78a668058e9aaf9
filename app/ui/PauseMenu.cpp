/*
 * Runs the pause menu's behaviour: when it shows, what it stops, and how its pages and settings
 * respond. LateUpdate() is the frame's entry point; it finishes a rebinding, then either follows
 * the run's pause state in a level or handles Escape itself. Opening and closing meet in Show(),
 * which keeps open_ and the backdrop in step. The settings live in AppSettings and KeyBindings,
 * and the widgets are refreshed from there after a change.
 */
#include "app/ui/PauseMenu.h"

#include "app/input/KeyBindings.h"
#include "app/settings/AppSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetLibrary.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/FrontEndScene.h"
#include "game/run/CharacterPause.h"
#include "game/run/GUIManager.h"
#include "game/run/GameManager.h"

#include <fmt/format.h>

namespace arena::app {
namespace {

// Null when there is no game manager; the methods below take that as being outside a level.
game::GameManager* Run() {
    return game::GameManager::Instance.Get();
}

}  // namespace

PauseMenu& PauseMenu::Create(World& world) {
    GameObject* root = world.CreateGameObject("AppPauseMenu");
    world.DontDestroyOnLoad(*root);
    auto* menu = root->AddComponent<PauseMenu>();
    // Build() leaves the settings' labels empty and the sliders unset; Refresh() fills them from
    // the stored settings.
    menu->Build();
    menu->Refresh();
    return *menu;
}

void PauseMenu::LateUpdate() {
    TakeCapture();
    if (Input::focusLost()) Open();
    // Returning here keeps Escape from being handled a second time below, as the run answers it in
    // a level.
    if (const game::GameManager* run = Run()) return FollowTheRun(*run);
    if (Input::GetKeyDown(KeyCode::Escape) && !KeyBindings::Capturing()) open_ ? Close() : Open();
}

void PauseMenu::FollowTheRun(const game::GameManager& run) {
    // The run's toggle has answered Escape, Start or the HUD's button by now; a choice panel
    // that paused it through the same toggle keeps the pause to itself.
    const bool wanted = run.isPause && !game::CharacterPause::PanelHoldsThePause();
    // Acts only on a change, so the refresh and the sound happen once per opening or closing and
    // not every frame.
    if (wanted != open_) Show(wanted);
}

void PauseMenu::Open() {
    if (game::GameManager* run = Run()) {
        // Pause() is a toggle, so calling it on a paused run would resume it.
        if (!run->isPause && game::CharacterPause::RunMayToggle()) run->Pause();
        FollowTheRun(*run);
        return;
    }
    // The front end opens nothing, on Escape or a lost focus: there Escape is the back key (its
    // scene asks before leaving), 設定 is the menu's own panel, and a stopped clock would hold
    // its waits and its music's fade-in.
    if (open_ || game::FrontEndScene::Active()) return;
    // The open_ test above protects this value: a second Open() would otherwise save the stopped
    // clock's 0 as the scale to return to.
    resumeScale_ = Time::TimeScale();
    Time::SetTimeScale(0);
    Show(true);
}

void PauseMenu::Close() {
    if (!open_) return;
    Show(false);
    if (game::GameManager* run = Run()) {
        if (run->isPause) run->Pause();  // the run's own resume: time scale 1, control back
        if (game::GUIManager::Instance) game::GUIManager::Instance->SetHUDActive(true);
        return;
    }
    // If the menu opened at scale 1 and something set 0.5 meanwhile, the 0.5 stays; only a clock
    // still at 0 is given its old scale back.
    if (resumeScale_ && Time::TimeScale() == 0) Time::SetTimeScale(*resumeScale_);
    resumeScale_.reset();
}

void PauseMenu::Show(bool open) {
    open_ = open;
    KeyBindings::CancelCapture();
    if (open) {
        Refresh();
        ShowMain();
        const bool level = Run() != nullptr;
        // Both resume choices sit in the same place on the main page, so exactly one of them is
        // switched on.
        runButtons_->SetActive(level);
        resumeAlone_->SetActive(!level);
    }
    panel_->SetActive(open);
    // The voice sits on the root object and not on the backdrop, so the closing clip can play
    // after the panel is hidden.
    PlayClip(open ? "PanelOpen" : "PanelClose");
}

void PauseMenu::PlayClip(const char* name) {
    AudioSource* voice = voice_.Get();
    if (!voice || !voice->isActiveAndEnabled()) return;
    if (auto clip = AssetLibrary<AudioClip>::Get().Find(name)) voice->PlayOneShot(clip);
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
    // Setting the value without notifying keeps the slider's listener from writing the setting
    // back. A gain of 0.8 shows as 80.
    if (Slider* s = musicSlider()) s->SetValueWithoutNotify(AppSettings::MusicGain() * 100);
    if (Slider* s = effectSlider()) s->SetValueWithoutNotify(AppSettings::EffectGain() * 100);
    int cap = AppSettings::FrameRateCap();
    if (capLabel_) capLabel_->text = cap > 0 ? fmt::format("幀率上限：{}", cap) : "幀率上限：不限";
    if (effectsLabel_)
        effectsLabel_->text =
            AppSettings::ScreenEffects() ? "畫面震動與閃光：開" : "畫面震動與閃光：關";
    RefreshControls();
}

void PauseMenu::ShowControls() {
    main_->SetActive(false);
    controls_->SetActive(true);
    Say("點一個按鍵，再按下新的按鍵或按鈕");
    RefreshControls();
}

void PauseMenu::ShowMain() {
    // Leaving the controls page ends a pending rebinding, so a later key press is not taken for
    // it.
    KeyBindings::CancelCapture();
    controls_->SetActive(false);
    main_->SetActive(true);
}

bool PauseMenu::showsControls() const {
    return controls_ && controls_->activeSelf();
}

void PauseMenu::Rebind(std::size_t i) {
    if (i >= KeyBindings::kActions.size()) return;
    KeyBindings::BeginCapture(i);
    const KeyAction& a = KeyBindings::kActions[i];
    Say(fmt::format("請按下「{}」的新{}", a.label, a.pad ? "按鈕" : "按鍵"));
    RefreshControls();
}

void PauseMenu::ResetBindings() {
    KeyBindings::ResetAll();
    Say("已還原預設按鍵");
    RefreshControls();
}

void PauseMenu::TakeCapture() {
    // Read before the key is taken, so the action is known even if taking the key ends the wait.
    const std::optional<std::size_t> action = KeyBindings::Capturing();
    const std::optional<KeyCode> key = KeyBindings::TakeCaptured();
    if (!action || !key) return;
    const std::optional<std::string> refused = KeyBindings::Bind(*action, *key);
    const KeyAction& a = KeyBindings::kActions[*action];
    Say(refused ? *refused : fmt::format("「{}」改為「{}」", a.label, KeyBindings::Name(*key)));
    RefreshControls();
}

void PauseMenu::RefreshControls() {
    const std::optional<std::size_t> waiting = KeyBindings::Capturing();
    // An empty optional equals no index, so with nothing pending every label shows its bound key.
    for (std::size_t i = 0; i < bindingLabels_.size(); ++i)
        if (Text* t = bindingLabels_[i].Get())
            t->text = waiting == i ? "…" : KeyBindings::Name(KeyBindings::Bound(i));
}

void PauseMenu::Say(const std::string& line) {
    if (message_) message_->text = line;
}

std::string PauseMenu::message() const {
    return message_ ? message_->text : std::string();
}

}  // namespace arena::app
