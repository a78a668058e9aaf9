/*
 * Keeps the playback clock of one main clip and a list of one-shots, and turns them into voices to
 * render. Play and PlayOneShot fill that state, Update feeds Advance the unscaled frame time, and
 * CollectVoices reads the positions without moving them. One pause flag holds both kinds of
 * playback. Enabling adds the source to the AudioEngine; disabling stops it and takes it out
 * again.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace arena {

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    // It would never advance nor be heard, and one-shots would pile up.
    Log::Warning("{}: cannot play a disabled audio source", gameObject().Path());
    return false;
}

// The pause is lifted before the checks, so held one-shots go on even when no main clip starts.
void AudioSource::Play() {
    paused_ = false;
    if (!clip || !CanPlay()) return;
    // Id 0 belongs to the main clip; one-shot ids start at 1 and are not reset by Stop, so they
    // stay distinct.
    main_ = {clip, 0, 1, loop, true, 0};
}

void AudioSource::Pause() {
    paused_ = true;
}
void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::Stop() {
    main_ = {};
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale) {
    if (!sound || !CanPlay()) return;
    oneShots_.push_back({std::move(sound), 0, std::max(volumeScale, 0.0f), false, true, nextId_++});
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> sound, const Vector3& position,
                                  float volume) {
    if (!sound) return;
    GameObject* g = World::Current().CreateGameObject("One shot audio");
    g->transform().SetPosition(position);
    auto* source = g->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->volume = volume;
    source->PlayOneShot(sound);
    // Sound runs on real time and the removal on game time: at a time scale of 0 the object
    // waits, silent once its sound is over, until the game goes on.
    Destroy(g, std::max(sound->length, 0.0f) + 0.1f);
}

float AudioSource::Pan() const {
    const AudioListener* ears = AudioListener::current.Get();
    if (!ears || outputAudioMixerGroup == AudioBus::Music || spatialBlend <= 0) return 0;
    return std::clamp(spatialBlend, 0.0f, 1.0f) * ears->PanOf(transform().position());
}

void AudioSource::SetTime(float seconds) {
    // A NaN would pass through the clamp and stay in the position, so non-finite times are dropped
    // first.
    if (!main_.clip || !std::isfinite(seconds)) return;
    main_.position = std::clamp(double(seconds), 0.0, double(main_.clip->length));
}

bool AudioSource::Step(Playback& p, double seconds) const {
    const double length = p.clip->length;
    p.position += seconds;
    if (p.position < length) return true;
    if (!p.loop || length <= 0) return false;
    // The remainder keeps the overshoot, so a loop holds its timing: length 2, position 1.9 and a
    // step of 0.3 give 2.2, which becomes 0.2.
    p.position = std::fmod(p.position, length);
    return true;
}

void AudioSource::Advance(float seconds) {
    // Written as a negation so that a NaN is turned away along with zero and negative times.
    if (paused_ || !(seconds > 0)) return;
    const double step = double(seconds) * std::clamp(pitch, 0.0f, 3.0f);
    if (main_.active) {
        main_.loop = loop;  // the flag may change while it plays
        if (!Step(main_, step)) main_ = {};
    }
    std::erase_if(oneShots_, [&](Playback& p) { return !Step(p, step); });
}

float AudioSource::Gain(const AudioMixer& mixer, float scale) const {
    // A muted source still yields voices, at gain 0, and its clock runs on.
    if (mute) return 0;
    return std::clamp(volume, 0.0f, 1.0f) * scale * mixer.BusGain(outputAudioMixerGroup);
}

void AudioSource::CollectVoices(const AudioMixer& mixer, std::vector<AudioVoice>& out) const {
    if (paused_) return;
    const float rate = std::clamp(pitch, 0.0f, 3.0f);
    const float pan = Pan();
    auto add = [&](const Playback& p) {
        out.push_back({p.clip, p.position, Gain(mixer, p.scale), rate, p.loop,
                       outputAudioMixerGroup, Id(), p.id, pan});
    };
    if (main_.active) add(main_);
    for (const Playback& p : oneShots_) add(p);
}

void AudioSource::OnEnable() {
    AudioEngine::Get().Add(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Clearing the playback here means a source enabled again does not resume where it was.
    Stop();
    AudioEngine::Get().Remove(*this);
}

void AudioSource::Update() {
    Advance(Time::UnscaledDeltaTime());
}

}  // namespace arena
