/*
 * Connects the sound panel's controls to SoundSettings, which holds the switches and volumes.
 * Start brings the panel in line with the stored settings; after that each control only passes its
 * new value on.
 */
#include "game/frontend/MusicSwitch.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Application.h"
#include "game/frontend/SoundSettings.h"

#include <cmath>

namespace arena::game {

void MusicSwitch::Show(const Ref<GameObject>& on, const Ref<GameObject>& off) {
    if (on) on->SetActive(true);
    if (off) off->SetActive(false);
}

void MusicSwitch::Start() {
    AudioMixer& mixer = AudioEngine::Get().mixer();
    // Only the off state is applied here; when music is on, the switch objects stay as the scene
    // set them.
    if (SoundSettings::MusicOff()) {
        Show(BGMClose, BGMOpen);
        mixer.SetFloat("BGMSound", SoundSettings::kOff);
    }
    if (SoundSettings::EffectsOff()) {
        Show(EffectClose, EffectOpen);
        mixer.SetFloat("EffectSound", SoundSettings::kOff);
    }
    // Set without notifying, so showing the stored volume does not count as the player moving the
    // slider.
    if (musicSlider) musicSlider->SetValueWithoutNotify(float(SoundSettings::MusicVolume()));
    if (effectSlider) effectSlider->SetValueWithoutNotify(float(SoundSettings::EffectVolume()));
}

void MusicSwitch::CloseBGMVolume() {
    SoundSettings::SetMusicOff(true);
}
void MusicSwitch::OpenBGMVolume() {
    SoundSettings::SetMusicOff(false);
}
void MusicSwitch::CloseEffectSound() {
    SoundSettings::SetEffectsOff(true);
}
void MusicSwitch::OpenEffectSound() {
    SoundSettings::SetEffectsOff(false);
}

void MusicSwitch::SetMusicVolume(float percent) {
    // lround has no defined result for NaN or infinity, so those are dropped; 49.6 becomes 50.
    if (std::isfinite(percent)) SoundSettings::SetMusicVolume(int(std::lround(percent)));
}
void MusicSwitch::SetEffectVolume(float percent) {
    if (std::isfinite(percent)) SoundSettings::SetEffectVolume(int(std::lround(percent)));
}

void MusicSwitch::QuitGame() {
    Application::Quit();
}

}  // namespace arena::game
