#pragma once
// InputRecording: a run's input, frame by frame: the real step each frame took and the input
// state it started from. Input writes one as the run goes (Input::StartRecording); an
// InputPlayback feeds it back on the same frames with the same steps, so a replay with the same
// seed and scene repeats the run bit for bit.
//
// On disk it is JSON lines: a header {"inputRecording": 1}, then one object per frame:
//     {"frame": 12, "dt": 0.0033333334, "state": {"held": ["W"], "pointer": [640, 360]}}
// Floats are written with enough digits to read back to the same bits.

#include "engine/input/InputState.h"

#include <iosfwd>
#include <vector>

namespace arena {

class InputRecording {
public:
    struct Frame {
        /// Real seconds the frame took, as the world's unscaled frame time saw it.
        float deltaTime = 0;
        InputState state;
        bool operator==(const Frame&) const = default;
    };
    std::vector<Frame> frames;

    static void WriteHeader(std::ostream& out);
    static void WriteFrame(std::ostream& out, std::size_t index, const Frame& frame);
    /// Reads a whole recording; a malformed line throws std::runtime_error naming its number.
    static InputRecording Read(std::istream& in);
};

}  // namespace arena
