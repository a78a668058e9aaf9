/*
 * Keeps the list of registered sources and, on each Mix, collects their voices through the "Main"
 * mixer and passes them to the backend. The engine and its mixer are both created or fetched on
 * first use.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/AssetLibrary.h"

namespace arena {

AudioEngine& AudioEngine::Get() {
    auto& held = instance_.get();
    if (!held) held = std::make_shared<AudioEngine>();
    return *held;
}

AudioMixer& AudioEngine::mixer() {
    if (!mixer_) mixer_ = AssetLibrary<AudioMixer>::Get().Require("Main");
    return *mixer_;
}

std::vector<AudioVoice> AudioEngine::Voices() const {
    std::vector<AudioVoice> out;
    // The cast is needed because mixer() may still have to fetch and store the asset.
    AudioMixer& m = const_cast<AudioEngine*>(this)->mixer();
    for (const Ref<AudioSource>& r : sources_)
        if (AudioSource* s = r.Get()) s->CollectVoices(m, out);
    return out;
}

void AudioEngine::Mix() {
    std::vector<AudioVoice> voices = Voices();
    // The voices live only until this call returns, so a backend must copy what it keeps.
    backend_->Render(voices);
}

void AudioEngine::Add(AudioSource& s) {
    sources_.push_back(Ref<AudioSource>(s));
}

void AudioEngine::Remove(AudioSource& s) {
    ObjectId id = s.Id();
    // Clears out references to sources that no longer exist along the way.
    std::erase_if(sources_, [id](const Ref<AudioSource>& r) { return r.Id() == id || !r; });
}

}  // namespace arena
