#pragma once
// VoiceMixer: our mixer between the engine's voices and the sound device. The game thread
// hands it the voices playing each frame (SetVoices); the device thread pulls stereo frames
// (Mix). Each voice keeps its own play head between frames, so sound runs smoothly at the
// device's pace; the engine's position only corrects a head that drifted off by more than a
// frame or two (a seek, a hitch). Gains come from the engine with the source's volume and the
// "BGMSound"/"EffectSound" groups already in; the mixer places each voice in the stereo field
// by its pan, sums and soft-limits. Under heavy fire the music ducks a little: an envelope
// follows the loudness of everything but the music, and above a threshold it lowers the music
// by up to kMaxDuck, falling quickly and recovering over half a second.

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

    /// Effects loudness (envelope of their summed signal) above which the music ducks.
    static constexpr float kDuckThreshold = 0.3f;
    /// The most the music is lowered by, as a fraction of its gain (about -3 dB).
    static constexpr float kMaxDuck = 0.3f;
    /// Seconds the envelope takes to rise and to fall by about two thirds.
    static constexpr float kDuckAttack = 0.02f;
    static constexpr float kDuckRelease = 0.5f;

    explicit VoiceMixer(int deviceRate) : rate_(deviceRate) {}

    /// Takes this frame's voices; synthesises clips on first use (on the calling thread).
    void SetVoices(std::span<const AudioVoice> voices);
    /// Writes `frames` interleaved stereo frames into `out` (overwriting it).
    void Mix(float* out, int frames);
    std::size_t playingCount() const;
    /// What the music is multiplied by now, 1 - kMaxDuck to 1.
    float musicGain() const;
    /// Left and right gains of a pan, -1 to 1: the middle is full on both sides, a side full
    /// on its own and silent on the other (a sine law, so moving across keeps the loudness).
    static std::pair<float, float> PanGains(float pan);

private:
    struct Playing {
        std::shared_ptr<const std::vector<float>> samples;
        double head = 0;  ///< in clip samples
        double step = 1;  ///< clip samples per device frame
        float gain = 1;
        float left = 1, right = 1;  ///< pan gains
        bool music = false;
        bool loop = false;
    };
    /// A voice across frames: its source (index, serial) and the source's voice id.
    using Key = std::tuple<std::uint32_t, std::uint32_t, std::uint64_t>;

    std::shared_ptr<const std::vector<float>> SamplesOf(const std::shared_ptr<const AudioClip>& c);
    static float Read(const Playing& p);
    /// Moves the ducking on by one frame of effects at `level` and gives the music's gain.
    float Duck(float level);

    int rate_;
    float envelope_ = 0;
    float musicGain_ = 1;
    mutable std::mutex mutex_;
    std::map<Key, Playing> playing_;
    std::map<const AudioClip*,
             std::pair<std::weak_ptr<const AudioClip>, std::shared_ptr<const std::vector<float>>>>
        bank_;
};

}  // namespace arena::app
