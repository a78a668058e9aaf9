#pragma once
// ReplayTransport: the replay viewer's controls over a ReplaySimulation, apart from any window:
// play and pause, the speed (0.5, 1, 2 or 4 times the run's own pace) and seeking. The run's
// clock moves on by the viewer's real time times the speed, and the recorded frames whose time
// has come are stepped. A seek forward steps frames up to the moment asked for; a seek back
// starts the run over from its first frame (the only way back: a world cannot run backwards)
// and steps to it headless, a share of the frames per viewer frame so that a long one shows its
// progress instead of freezing the window.

#include "app/replay/ReplaySimulation.h"

#include <array>
#include <cstdint>
#include <optional>

namespace arena::app {

class ReplayTransport {
public:
    static constexpr std::array<double, 4> kSpeeds{0.5, 1, 2, 4};
    /// Recorded frames a seek steps per viewer frame: two seconds of a headless run, some
    /// 40 ms of work in the level at its busiest.
    static constexpr std::uint64_t kSeekFramesPerFrame = 600;

    explicit ReplayTransport(ReplaySimulation& sim);

    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    double speed() const { return speed_; }
    /// One of kSpeeds; others are ignored.
    void SetSpeed(double speed);

    /// The viewer's frame took `realSeconds`: the run moves on by that times the speed (not
    /// while paused), and a seek under way goes on instead.
    void Advance(double realSeconds);
    /// Heads for `seconds` into the run (clamped to the run).
    void SeekTo(double seconds);
    /// Runs the seek under way to its end at once.
    void FinishSeek();
    bool seeking() const { return seekTarget_.has_value(); }
    /// How far the seek under way has come, 0 to 1.
    double seekProgress() const;

    /// Run seconds at the frame shown, and of the whole run.
    double position() const { return position_; }
    double duration() const { return duration_; }
    bool atEnd() const;

private:
    /// Steps one frame; false at the end.
    bool Step();
    void ContinueSeek(std::uint64_t frames);

    ReplaySimulation& sim_;
    double duration_ = 0;
    double position_ = 0;
    double speed_ = 1;
    bool paused_ = false;
    std::optional<double> seekTarget_;
    double seekFrom_ = 0;
};

}  // namespace arena::app
