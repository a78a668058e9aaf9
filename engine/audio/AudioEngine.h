#pragma once
// AudioEngine: the world's sound output. Sources that are enabled on active objects register
// here; each frame the app calls Mix(), which gathers every playing voice with its gain after
// the source's volume and the "Main" mixer's groups, and hands them to the backend.
//
// Time base: playback runs on real time, as sound does on every engine: pausing the game
// through the time scale does not stop music or an effect in flight; a source paused with
// AudioSource.Pause() holds its place. Each source advances itself in its Update.
//
// One per world (a ClassWide value); the backend is silent until the app installs a device.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/ClassWide.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace arena {

class AudioSource;

class AudioEngine {
public:
    static AudioEngine& Get();

    /// The mixer sources play through: the "Main" mixer asset.
    AudioMixer& mixer();
    void SetBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
    AudioBackend& backend() { return *backend_; }

    /// Every voice playing now, in the order the sources were enabled.
    std::vector<AudioVoice> Voices() const;
    /// Hands Voices() to the backend.
    void Mix();

    void Add(AudioSource& s);
    void Remove(AudioSource& s);

private:
    std::unique_ptr<AudioBackend> backend_ = std::make_unique<SilentAudioBackend>();
    std::shared_ptr<AudioMixer> mixer_;
    std::vector<Ref<AudioSource>> sources_;
    static inline ClassWide<std::shared_ptr<AudioEngine>> instance_;
};

}  // namespace arena
