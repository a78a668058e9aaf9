/*
 * Opens an SDL window with its OpenGL context and owns both until it is destroyed. The constructor
 * relies on DisplayAvailable to start SDL's video, which stays running when that check succeeds.
 */
#include "app/window/GameWindow.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace arena::app {

namespace {

/// SDL falls back to drivers a player cannot see (offscreen, dummy, the console's KMS/DRM)
/// when there is no desktop; only a desktop driver, or one asked for by name through
/// SDL_VIDEODRIVER, counts as a display.
bool OnDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    std::string name = driver;
    return name == "x11" || name == "wayland" || std::getenv("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace

bool GameWindow::DisplayAvailable() {
    // Video that already runs is accepted without looking at its driver, so repeated calls do not
    // start it again.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // With none of these set there is no desktop to reach, and SDL is not started at all.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER"))
        return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (OnDesktop() && SDL_GetNumVideoDisplays() >= 1) return true;
    // Undoes the start above, so that a later call checks afresh instead of finding video running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

GameWindow::GameWindow(const std::string& title, int width, int height) {
    if (!DisplayAvailable()) throw std::runtime_error(SDL_GetError());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // The destructor does not run when a constructor throws, so the window is released here.
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    }
    SetVsync(true);
}

GameWindow::~GameWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void GameWindow::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool GameWindow::SetVsync(bool on) {
    // SDL returns 0 on success, so vsync_ is true only when vsync was both asked for and granted.
    // The frame loop reads it to decide whether to pace itself.
    vsync_ = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
    return vsync_ == on;
}

void GameWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

}  // namespace arena::app
