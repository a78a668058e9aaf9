#pragma once
// FrameStats: the frame-rate display's figures. Frames per second count real frame starts, so
// a frame-rate cap or vsync shows as the rate the player sees; the work of a frame (input,
// simulation, drawing) and the simulation's share of it are measured apart from the wait.
// Averaged over half-second windows, so the figures hold still long enough to be read.

#include <string>

namespace arena::app {

class FrameStats {
public:
    /// Seconds of frames each published average covers.
    static constexpr double kWindow = 0.5;

    /// One frame: when it started (s, any steady clock), how long its simulation and all its
    /// work took (s).
    void Add(double start, double simulation, double work);
    /// Frames per second over the last full window; 0 before the first one has passed.
    double fps() const { return fps_; }
    /// Average work and simulation of a frame over the last window, in milliseconds.
    double workMs() const { return workMs_; }
    double simulationMs() const { return simulationMs_; }
    /// The display's line, with the draw calls of the last frame.
    std::string Line(int drawCalls) const;

private:
    double windowStart_ = -1;
    int frames_ = 0;
    double work_ = 0, simulation_ = 0;
    double fps_ = 0, workMs_ = 0, simulationMs_ = 0;
};

}  // namespace arena::app
