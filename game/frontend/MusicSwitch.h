#pragma once
// MusicSwitch: the sound settings panel. Its switch buttons turn music and effects off and on
// (the buttons' own wiring shows the switch's new state); on its first frame it shows the
// stored "off" states. The panel's volume sliders, when it has them, set the same volumes as
// the pause menu's.

#include "engine/core/Core.h"
#include "engine/ui/Slider.h"

namespace arena::game {

/// The music and effects switches, their volume sliders, and the quit button.
class MusicSwitch : public Component {
public:
    /// The two states of the music switch.
    Ref<GameObject> BGMClose;
    Ref<GameObject> BGMOpen;
    /// The two states of the effects switch.
    Ref<GameObject> EffectClose;
    Ref<GameObject> EffectOpen;
    /// Volume sliders, 0 to 100 percent (optional).
    Ref<Slider> musicSlider;
    Ref<Slider> effectSlider;

    template <class V>
    void Reflect(V& v) {
        v.Field("BGMClose", BGMClose);
        v.Field("BGMOpen", BGMOpen);
        v.Field("EffectClose", EffectClose);
        v.Field("EffectOpen", EffectOpen);
        v.Field("musicSlider", musicSlider);
        v.Field("effectSlider", effectSlider);
        v.Op("CloseBGMVolume", &MusicSwitch::CloseBGMVolume);
        v.Op("OpenBGMVolume", &MusicSwitch::OpenBGMVolume);
        v.Op("CloseEffectSound", &MusicSwitch::CloseEffectSound);
        v.Op("OpenEffectSound", &MusicSwitch::OpenEffectSound);
        v.Op("SetMusicVolume", &MusicSwitch::SetMusicVolume);
        v.Op("SetEffectVolume", &MusicSwitch::SetEffectVolume);
        v.Op("QuitGame", &MusicSwitch::QuitGame);
    }

    void Start() override;
    void CloseBGMVolume();
    void OpenBGMVolume();
    void CloseEffectSound();
    void OpenEffectSound();
    /// Slider values, percent.
    void SetMusicVolume(float percent);
    void SetEffectVolume(float percent);
    void QuitGame();

private:
    static void Show(const Ref<GameObject>& on, const Ref<GameObject>& off);
};

}  // namespace arena::game
