#pragma once
// AudioSource: plays a clip (music, a weapon's shot) through a mixer group, plus any number of
// overlapping one-shots. Playback advances on real time in the source's Update (see
// AudioEngine.h); a clip that does not loop stops by itself at its end, so isPlaying is true
// exactly while it sounds. isPlaying and time() are about the main clip; one-shots play
// alongside and end on their own. Switching the object off stops everything.

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/content/AssetLibrary.h"
#include "engine/core/Core.h"

#include <vector>

namespace arena {

/// A player of sounds on an object.
class AudioSource : public Component {
public:
    /// The main clip, "asset:clips/Name".
    std::shared_ptr<AudioClip> clip;
    /// Loudness, 0 to 1 (values outside are held to it).
    float volume = 1;
    /// Playback rate, 0 to 3 (1 = as recorded); also shortens or stretches the clip.
    float pitch = 1;
    /// Starts the main clip over when it ends.
    bool loop = false;
    /// Plays the main clip when the object becomes active.
    bool playOnAwake = true;
    /// Silences without stopping.
    bool mute = false;
    /// Master, Music or Effects: the mixer group whose volume applies.
    AudioBus outputAudioMixerGroup = AudioBus::Effects;
    /// 0 heard in the middle, 1 placed by where the object is on screen (see AudioListener).
    float spatialBlend = 1;

    template <class V>
    void Reflect(V& v) {
        v.Field("clip", clip);
        v.Field("volume", volume).Range(0, 1);
        v.Field("pitch", pitch).Range(0, 3);
        v.Field("loop", loop);
        v.Field("playOnAwake", playOnAwake);
        v.Field("mute", mute);
        v.Field("outputAudioMixerGroup", outputAudioMixerGroup);
        v.Field("spatialBlend", spatialBlend).Range(0, 1);
        v.Op("Play", &AudioSource::Play);
        v.Op("Pause", &AudioSource::Pause);
        v.Op("UnPause", &AudioSource::UnPause);
        v.Op("Stop", &AudioSource::Stop);
        v.Op("IsPlaying", &AudioSource::IsPlaying);
    }

    /// Starts the main clip from the beginning (a playing one starts over). Nothing without a
    /// clip; refused with a warning on a disabled source or an inactive object.
    void Play();
    /// Holds the main clip and the one-shots where they are.
    void Pause();
    void UnPause();
    /// Ends the main clip and every one-shot.
    void Stop();
    /// Plays `sound` once on top of whatever plays, at `volumeScale` (0 and up) x volume.
    void PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale = 1);
    /// Plays `sound` once at `position` on the effects bus, from an object of its own that
    /// goes when the sound is over: for a sound that outlives what made it (a pickup taken,
    /// an enemy removed). Nothing without a clip.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> sound, const Vector3& position,
                                float volume = 1);
    /// Where the voices of this source sit in the stereo field, -1 to 1.
    float Pan() const;

    bool isPlaying() const { return main_.active && !paused_; }
    bool isPaused() const { return paused_; }
    /// isPlaying, for scenario steps and bindings.
    bool IsPlaying() { return isPlaying(); }
    /// Seconds into the main clip.
    float time() const { return float(main_.position); }
    /// Moves the main clip to `seconds`, held within [0, length].
    void SetTime(float seconds);
    int oneShotCount() const { return int(oneShots_.size()); }

    /// Moves playback on by `seconds` of real time (Update does this each frame).
    void Advance(float seconds);
    /// The voices to hear now, gains after the mixer.
    void CollectVoices(const class AudioMixer& mixer, std::vector<AudioVoice>& out) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Playback {
        std::shared_ptr<AudioClip> clip;
        double position = 0;
        float scale = 1;
        bool loop = false;
        bool active = false;
        std::uint64_t id = 0;
    };
    /// Moves one playback on; false once it has ended.
    bool Step(Playback& p, double seconds) const;
    float Gain(const AudioMixer& mixer, float scale) const;
    bool CanPlay() const;

    Playback main_;
    std::vector<Playback> oneShots_;
    std::uint64_t nextId_ = 1;
    bool paused_ = false;
};

}  // namespace arena
