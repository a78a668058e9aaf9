#pragma once
// The screenshot job: run a scene headless on a fixed frame time up to a simulated moment,
// then draw that frame offscreen (no display needed) and write it as a PNG.

#include <cstdint>
#include <iosfwd>
#include <string>

namespace arena::app {

struct ScreenshotOptions {
    std::string scene = "Sandbox";
    /// Simulated seconds to run before the picture is taken, 0 and up.
    double at = 1;
    std::string file = "screenshot.png";
    int width = 1280;
    int height = 720;
    std::uint64_t seed = 1;
    /// Catalogue name of the weapon the run starts with; empty: the scene's choice.
    std::string weapon;
    /// Opens the window's pause menu before the picture is taken.
    bool pauseMenu = false;
    /// Starts on the start screen with the autoplay pilot going through the menus (`scene` is
    /// not used): pictures of the front end as a player reaches it.
    bool fromMenu = false;
    /// Frames per simulated second.
    int fps = 60;
};

/// Returns the process exit status: 0 written, 2 for a scene or GL failure.
int RunScreenshot(const ScreenshotOptions& options, std::ostream& out);

/// Adds the scenario step { "do": "screenshot", "file": "F.png" }: the world as it is at that
/// step, drawn offscreen at the screen's size into a PNG, for pictures of exact moments (a panel
/// open, a blink, a dissolve half way).
void RegisterScreenshotStep();

}  // namespace arena::app
