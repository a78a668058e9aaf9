#pragma once
// SoundSettings: how loud music and effects play, kept in the preference store. Two switches,
// "BGM" and "Effect" (1 off, 0 or nothing on), and two volume sliders, "MusicVolume" and
// "EffectVolume" (percent, 0 to 100, 100 when never set).
//
// One rule for both kinds: a switch at off silences its bus (its mixer parameter, "BGMSound" or
// "EffectSound", at -80 dB, whatever the slider says); a switch at on leaves the parameter at
// 0 dB and the slider scales the bus (the mixer's trim on that group, percent / 100).

namespace arena {
class AudioMixer;
}

namespace arena::game {

class SoundSettings {
public:
    static constexpr const char* kMusicSwitch = "BGM";
    static constexpr const char* kEffectSwitch = "Effect";
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kEffectVolume = "EffectVolume";
    /// Mixer values of a switch, decibels.
    static constexpr float kOff = -80;
    static constexpr float kOn = 0;

    static bool MusicOff();
    static bool EffectsOff();
    /// Slider values, percent 0 to 100.
    static int MusicVolume();
    static int EffectVolume();

    /// Store a switch or a slider and apply it to the world's mixer at once.
    static void SetMusicOff(bool off);
    static void SetEffectsOff(bool off);
    static void SetMusicVolume(int percent);
    static void SetEffectVolume(int percent);

    /// Puts every stored setting into the world's mixer (or `mixer`).
    static void Apply();
    static void Apply(AudioMixer& mixer);
};

}  // namespace arena::game
