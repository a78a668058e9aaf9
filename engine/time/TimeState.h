#pragma once
// TimeState: the clock of one world, as the frame loop advances it. The Time facade reads the
// current world's.

#include <cstdint>

namespace arena {

/// The clock state of one world. Game time is kept in double so that long runs stay exact.
struct TimeState {
    double gameTime = 0;
    double realTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    /// The real seconds of this frame exactly as the frame loop gave them.
    double realDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    /// The longest game step one frame may take, so that a stall does not pile up physics steps.
    float maximumDeltaTime = 1.0f / 3.0f;
    std::uint64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

}  // namespace arena
