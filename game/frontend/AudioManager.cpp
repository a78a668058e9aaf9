/*
 * Starts the music that belongs to the active scene and applies the stored sound settings before
 * any of it plays. A scene with another name starts no music here, and only the main menu's theme
 * is faded in.
 */
#include "game/frontend/AudioManager.h"

#include "engine/content/SceneManager.h"
#include "game/frontend/SoundSettings.h"

namespace arena::game {

void AudioManager::Awake() {
    Instance = Ref<AudioManager>(this);
    Music = GetComponent<AudioSource>();
    if (audioMixer)
        SoundSettings::Apply(*audioMixer);
    else
        SoundSettings::Apply();
    const std::string scene = SceneManager::GetActiveSceneName();
    if (scene == "LevelScene_Phone") {
        Play(GameMusic);
    } else if (scene == "StartScreen") {
        Play(StartMusic);
    } else if (scene == "New_MainScene") {
        Play(MainMusic);
        StartFade();
    }
}

void AudioManager::Play(const std::shared_ptr<AudioClip>& clip) {
    if (!Music) return;
    Music->clip = clip;
    Music->Play();
}

Routine AudioManager::MusicSmallToLoud() {
    // Float steps on purpose: 0.5f + 0.1f is above 0.55f, so the last volume set is 0.5.
    for (float v = 0; v <= 0.55f; v = a + kFadeStep) {
        // Stored before the wait because the loop steps from this field: 0.2 here makes the next
        // volume 0.3.
        a = v;
        if (Music) Music->volume = v;
        co_await WaitForSeconds(kFadeWait);
    }
}

}  // namespace arena::game
