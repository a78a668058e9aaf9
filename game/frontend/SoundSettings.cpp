/*
 * Keeps the sound settings in the preference store and mirrors them into the audio mixer. Each
 * setter stores first and then updates the world's mixer, while Apply pushes all four stored
 * values at once. Switch and slider drive separate mixer values, so switching music back on brings
 * back the slider's level.
 */
#include "game/frontend/SoundSettings.h"

#include "engine/audio/AudioEngine.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace arena::game {
namespace {

int Percent(const char* key) {
    // Clamped on reading as well as in the setters, so a stored 250 still reads as 100.
    return std::clamp(Preferences::GetInt(key, 100), 0, 100);
}

AudioMixer& Mixer() {
    return AudioEngine::Get().mixer();
}

}  // namespace

bool SoundSettings::MusicOff() {
    return Preferences::GetInt(kMusicSwitch) == 1;
}
bool SoundSettings::EffectsOff() {
    return Preferences::GetInt(kEffectSwitch) == 1;
}
int SoundSettings::MusicVolume() {
    return Percent(kMusicVolume);
}
int SoundSettings::EffectVolume() {
    return Percent(kEffectVolume);
}

void SoundSettings::SetMusicOff(bool off) {
    Preferences::SetInt(kMusicSwitch, off ? 1 : 0);
    Mixer().SetFloat("BGMSound", off ? kOff : kOn);
}
void SoundSettings::SetEffectsOff(bool off) {
    Preferences::SetInt(kEffectSwitch, off ? 1 : 0);
    Mixer().SetFloat("EffectSound", off ? kOff : kOn);
}
void SoundSettings::SetMusicVolume(int percent) {
    Preferences::SetInt(kMusicVolume, std::clamp(percent, 0, 100));
    // Reads the stored value back, so 130 is saved as 100 and gives trim 1.0.
    Mixer().SetTrim(AudioBus::Music, float(MusicVolume()) / 100);
}
void SoundSettings::SetEffectVolume(int percent) {
    Preferences::SetInt(kEffectVolume, std::clamp(percent, 0, 100));
    Mixer().SetTrim(AudioBus::Effects, float(EffectVolume()) / 100);
}

void SoundSettings::Apply() {
    Apply(Mixer());
}

void SoundSettings::Apply(AudioMixer& mixer) {
    mixer.SetFloat("BGMSound", MusicOff() ? kOff : kOn);
    mixer.SetFloat("EffectSound", EffectsOff() ? kOff : kOn);
    mixer.SetTrim(AudioBus::Music, float(MusicVolume()) / 100);
    mixer.SetTrim(AudioBus::Effects, float(EffectVolume()) / 100);
}

}  // namespace arena::game
