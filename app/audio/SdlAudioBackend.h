#pragma once
// SdlAudioBackend: the engine's audio output on an SDL sound device: each frame's voices go to
// our mixer, which the device's thread pulls stereo floats from.

#include "app/audio/VoiceMixer.h"
#include "engine/audio/AudioBackend.h"

#include <SDL2/SDL_audio.h>

#include <memory>

namespace arena::app {

class SdlAudioBackend final : public AudioBackend {
public:
    ~SdlAudioBackend() override;
    /// Opens the default device at 48 kHz stereo; false (and silent) without one.
    bool open();
    void Render(std::span<const AudioVoice> voices) override;

private:
    static void Pull(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<VoiceMixer> mixer_;
};

}  // namespace arena::app
