#pragma once
// AudioManager: the music of a scene, chosen by the scene's name when the scene is created:
// the level plays its battle theme, the start screen its own, and the main menu fades its
// theme in from silence to half volume over two seconds. It also puts the stored music and
// effect switches and volume sliders into the mixer, so they hold from a scene's first frame.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

#include <memory>

namespace arena::game {

/// One per scene: picks and starts the scene's music.
class AudioManager : public Component {
public:
    /// The audio component of the current scene (the last one created).
    static inline ClassWide<Ref<AudioManager>> Instance;
    /// Volume steps of the main menu's fade-in and the wait between them, seconds.
    static constexpr float kFadeStep = 0.1f;
    static constexpr float kFadeWait = 0.4f;

    /// The mixer with the "BGMSound" and "EffectSound" parameters (null: the world's own).
    std::shared_ptr<AudioMixer> audioMixer;
    /// Music of the start screen, the level and the main menu.
    std::shared_ptr<AudioClip> StartMusic;
    std::shared_ptr<AudioClip> GameMusic;
    std::shared_ptr<AudioClip> MainMusic;
    /// Volume of the fade-in so far, 0 to 0.5.
    float a = 0;
    /// The music player on the same object.
    Ref<AudioSource> Music;

    template <class V>
    void Reflect(V& v) {
        v.Field("audioMixer", audioMixer);
        v.Field("StartMusic", StartMusic);
        v.Field("GameMusic", GameMusic);
        v.Field("MainMusic", MainMusic);
        v.State("a", a);
        v.State("Music", Music);
        v.Op("MusicSmallToLoud", &AudioManager::StartFade);
    }

    void Awake() override;
    /// The fade-in: 0, 0.1, ... 0.5, one step every 0.4 s of game time.
    Routine MusicSmallToLoud();

private:
    void StartFade() { StartRoutine(MusicSmallToLoud()); }
    void Play(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace arena::game
