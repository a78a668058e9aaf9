#pragma once
// The windowed main job: the game in a window with sound, driven by the real clock.

#include <cstdint>
#include <string>

namespace arena::app {

struct WindowOptions {
    std::string scene = "StartScreen";
    std::uint64_t seed = 1;
    /// Catalogue name of the weapon the run starts with; empty: the scene's choice.
    std::string weapon;
};

/// Runs until the window is closed; returns the exit status. Returns -1 at once, having
/// changed nothing, when there is no display to open a window on.
int RunWindowed(const WindowOptions& options);

}  // namespace arena::app
