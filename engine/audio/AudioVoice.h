#pragma once

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

#include <memory>

namespace arena {

/// One sound playing now, as the device should render it.
struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    /// Seconds into the clip.
    double position = 0;
    /// Linear gain with the source's volume, mute, one-shot scale, group and Master applied.
    float gain = 1;
    /// Playback rate (1 = as recorded).
    float pitch = 1;
    bool loop = false;
    AudioBus bus = AudioBus::Effects;
    /// The AudioSource it comes from.
    ObjectId source;
    /// Tells the voices of one source apart across frames: 0 for its main clip, then one-shots.
    std::uint64_t id = 0;
    /// Place in the stereo field, -1 (left) to 1 (right); 0 in the middle.
    float pan = 0;
};

}  // namespace arena
