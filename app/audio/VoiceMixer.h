#pragma once
// VoiceMixer: our mixer between the engine's voices and the sound device. The game thread
// hands it the voices playing each frame (SetVoices); the device thread pulls stereo frames
// (Mix). Each voice keeps its own play head between frames, so sound runs smoothly at the
// device's pace; the engine's position only corrects a head that drifted off by more than a
// frame or two (a seek, a hitch). Gains come from the engine with the source's volume and the
// "BGMSound"/"EffectSound" groups already in; the mixer sums and soft-limits.

#include "engine/audio/AudioVoice.h"

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <tuple>
#include <vector>

namespace arena::app {

class VoiceMixer {
public:
    /// A play head further than this from the engine's position jumps to it, seconds.
    static constexpr double kMaxDrift = 0.15;

    explicit VoiceMixer(int deviceRate) : rate_(deviceRate) {}

    /// Takes this frame's voices; synthesises clips on first use (on the calling thread).
    void SetVoices(std::span<const AudioVoice> voices);
    /// Writes `frames` interleaved stereo frames into `out` (overwriting it).
    void Mix(float* out, int frames);
    std::size_t playingCount() const;

private:
    struct Playing {
        std::shared_ptr<const std::vector<float>> samples;
        double head = 0;  ///< in clip samples
        double step = 1;  ///< clip samples per device frame
        float gain = 1;
        bool loop = false;
    };
    /// A voice across frames: its source (index, serial) and the source's voice id.
    using Key = std::tuple<std::uint32_t, std::uint32_t, std::uint64_t>;

    std::shared_ptr<const std::vector<float>> SamplesOf(const std::shared_ptr<const AudioClip>& c);
    static float Read(const Playing& p);

    int rate_;
    mutable std::mutex mutex_;
    std::map<Key, Playing> playing_;
    std::map<const AudioClip*,
             std::pair<std::weak_ptr<const AudioClip>, std::shared_ptr<const std::vector<float>>>>
        bank_;
};

}  // namespace arena::app
