#pragma once
// The windowed main job: the game in a window with sound, driven by the real clock.

#include <nlohmann/json_fwd.hpp>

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
/// changed nothing, when there is no display to open a window on. The run is recorded into the
/// replays folder.
int RunWindowed(const WindowOptions& options);

/// What a window run makes of the current world once its systems, seed and input are in: the
/// stored sound settings, the pause menu, the weapon and the first scene (throws ContentError).
void PrepareWindowWorld(const WindowOptions& options);

/// The options as a replay keeps them, and back (a missing key keeps its default).
nlohmann::json ToJson(const WindowOptions& options);
WindowOptions WindowOptionsFrom(const nlohmann::json& run);

}  // namespace arena::app
