#pragma once
// InputRecording: a run's input, frame by frame: the real step each frame took, the input state
// it started from and the screen size it ran at, with the world's state hash at some frames.
// Input writes one as the run goes (Input::StartRecording); an InputPlayback feeds it back on
// the same frames with the same steps, so a replay with the same seed and scene repeats the run
// bit for bit, and checks the hashes on the way.
//
// On disk it is JSON lines. Version 2 (written): a header {"inputRecording": 2}, then one line
// per run of frames that took the same step from the same state; keys that did not change since
// the line before are left out, and the last line gives the number of frames:
//     {"frame": 0, "dt": 0.0033333334, "state": {"pointer": [640, 360]}, "screen": [1280, 720]}
//     {"frame": 12, "state": {"held": ["W"], "pointer": [640, 360]}}
//     {"frame": 300, "hash": "9f1c0e55d27b3a61"}
//     {"end": 18000}
// A line starts a run at its frame, lasting up to the next line's frame; "hash" is the world's
// StateHash as that frame starts, before its input is read. Version 1 (still read) has one line
// per frame with "dt" and "state" both given. Floats are written with enough digits to read
// back to the same bits.

#include "engine/input/InputState.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

namespace arena {

class InputRecording {
public:
    struct Frame {
        /// Real seconds the frame took, exactly as the frame loop gave them to the world.
        double deltaTime = 0;
        InputState state;
        /// Screen size in pixels while the frame ran; 0 x 0: not recorded, left as it is.
        std::array<int, 2> screen{0, 0};
        bool operator==(const Frame&) const = default;
    };
    /// Frames that ran alike, in a row.
    struct Run {
        Frame frame;
        std::uint64_t count = 1;
    };
    struct Check {
        std::uint64_t frame = 0;
        std::uint64_t hash = 0;
        bool operator==(const Check&) const = default;
    };
    std::vector<Run> runs;
    /// State hashes at the start of some frames, in frame order.
    std::vector<Check> checks;

    std::uint64_t frameCount() const;
    void Add(const Frame& frame);

    /// Writes a recording line by line as the frames come (version 2).
    class Writer {
    public:
        explicit Writer(std::ostream& out);
        /// The next frame; `hash`, when given, is the state hash as it starts.
        void Add(const Frame& frame, std::optional<std::uint64_t> hash = std::nullopt);
        /// Writes what is still held and the closing line.
        void Finish();
        std::uint64_t frames() const { return frames_; }

    private:
        void WriteLine(std::optional<std::uint64_t> hash);
        std::ostream& out_;
        std::optional<Frame> written_;  ///< the frame of the line written last
        std::uint64_t frames_ = 0;
    };

    /// Reads a whole recording; a malformed line throws std::runtime_error naming its number.
    static InputRecording Read(std::istream& in);
};

}  // namespace arena
