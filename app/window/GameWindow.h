#pragma once
// GameWindow: the SDL window with its OpenGL 3.3 core context (through libepoxy). Resizable;
// F11 toggles borderless fullscreen; vsync is asked for and its refusal reported, so the frame
// loop can pace itself instead.

#include <SDL2/SDL.h>

#include <string>

namespace arena::app {

class GameWindow {
public:
    /// Whether a display is there to open a window on (SDL's video starts).
    static bool DisplayAvailable();

    /// Opens the window; throws std::runtime_error when SDL or GL refuse.
    GameWindow(const std::string& title, int width, int height);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    void ToggleFullscreen();
    /// Turns vsync on or off; false when the driver refuses.
    bool SetVsync(bool on);
    bool vsync() const { return vsync_; }
    /// The size of the drawable area in pixels.
    void DrawableSize(int& width, int& height) const;
    void Swap() { SDL_GL_SwapWindow(window_); }
    Uint32 id() const { return SDL_GetWindowID(window_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool fullscreen_ = false;
    bool vsync_ = false;
};

}  // namespace arena::app
