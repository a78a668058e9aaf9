#pragma once

#include "engine/audio/AudioVoice.h"

#include <span>

namespace arena {

/// Where the mixed sound goes. The app's device backend renders the voices it is handed each
/// frame (resampling and mixing on its own thread); playback positions are the engine's, so
/// "is playing" and a source's time never depend on a device.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Render(std::span<const AudioVoice> voices) = 0;
};

/// Headless output: hears nothing. Playback still advances, so sources stop on time.
class SilentAudioBackend final : public AudioBackend {
public:
    void Render(std::span<const AudioVoice> voices) override { lastVoiceCount = voices.size(); }
    /// Voices handed over by the last Render, for tests.
    std::size_t lastVoiceCount = 0;
};

}  // namespace arena
