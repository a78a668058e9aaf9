/*
 * Plays the engine's voices on an SDL device: Render hands each list to the mixer, and SDL's audio
 * thread calls Pull to draw stereo frames from that mixer.
 */
#include "app/audio/SdlAudioBackend.h"

namespace arena::app {

SdlAudioBackend::~SdlAudioBackend() {
    // Stops the callback before mixer_ is destroyed, since Pull reaches it through a raw pointer.
    if (device_) SDL_CloseAudioDevice(device_);
}

bool SdlAudioBackend::open() {
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Pull;
    want.userdata = this;
    // Made before the device starts, because Pull dereferences it unchecked.
    mixer_ = std::make_unique<VoiceMixer>(want.freq);
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioBackend::Render(std::span<const AudioVoice> voices) {
    // Gains arrive final: the switches, the volume sliders and the groups are the mixer's.
    if (mixer_) mixer_->SetVoices(voices);
}

void SdlAudioBackend::Pull(void* self, Uint8* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    backend->mixer_->Mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

}  // namespace arena::app
