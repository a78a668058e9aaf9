#pragma once

#include <string>

namespace arena {

/// The full-screen advertisement as the app should draw it: what shows, the countdown, and
/// whether the skip button is live. While it is visible the game stands still (time scale 0)
/// and the panel takes all input.
struct AdPanel {
    bool visible = false;
    std::string placementId;
    /// Real seconds shown so far and in all.
    float elapsed = 0;
    float length = 0;
    /// Countdown to the end, seconds.
    float remaining = 0;
    bool canSkip = false;
    /// Seconds until skipping is allowed (0 once it is; negative: never).
    float skipIn = 0;
    /// Test advertisements carry a "test" label.
    bool testMode = true;
};

}  // namespace arena
