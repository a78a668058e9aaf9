/*
 * Drives the game one frame at a time: SDL events are queued for the input source, the world
 * advances by the time since the previous frame, sound is mixed, then scene and widgets are drawn
 * and swapped. A wish to watch the replay travels as a flag, raised by a callback and acted on
 * once the world's frame is over. When vsync does not set the pace, the pacer says how long to
 * sleep.
 */
#include "app/window/FrameLoop.h"

#include "app/settings/AppSettings.h"
#include "engine/input/Input.h"
#include "engine/replay/ReplayRecorder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Application.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"

#include "engine/content/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/storage/DataDirectory.h"
#include "game/run/Settlement.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace arena::app {

FrameLoop::FrameLoop(World& world, GameWindow& window, SdlInputSource& input,
                     ReplayRecorder* replay)
    : world_(world), window_(window), input_(input), replay_(replay) {
    // The callback only raises a flag; saving and spawning wait for WatchReplay. It captures this,
    // so the destructor has to clear it.
    if (replay_) game::Settlement::WatchReplay = [this] { replayWanted_ = true; };
    SceneManager::Current().AddPreparer(
        [this](const nlohmann::json& scene, std::vector<SceneLoadStep>& steps) {
            scene_.AddLoadSteps(scene, steps);
        });
}

FrameLoop::~FrameLoop() {
    if (replay_) game::Settlement::WatchReplay = nullptr;
}

void FrameLoop::WatchReplay() {
    if (!replayWanted_) return;
    // Cleared before saving, so a failed save drops the request instead of trying again every
    // frame.
    replayWanted_ = false;
    if (!replay_->Save()) return;
    // Its own process, its own window: the viewer's worlds never meet the run's.
    const std::string file = replay_->file().string(), data = DataDirectory::Path().string(),
                      assets = AssetPaths::Root().string();
    // These pointers reach into the strings above, which must stay alive until the spawn returns.
    const char* argv[] = {"arena", "--replay", file.c_str(), "--data-dir", data.c_str(),
                          "--assets", assets.c_str(), nullptr};
    // WNOHANG keeps this from stalling the frame: each ended child is collected, and 0 (others
    // still running) or -1 (no children) ends the loop.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {}  // viewers closed before
    pid_t child = 0;
    // /proc/self/exe is the running program itself, so the viewer is found without a search path.
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        Log::Warning("cannot open the replay viewer");
}

void FrameLoop::Run() {
    double last = clock_.Now();
    while (PollEvents() && !Application::isQuitting()) {
        double now = clock_.Now();
        // The time is read before the frame, so the next difference covers drawing and sleeping as
        // well.
        Frame(now - last);
        last = now;
        int fps =
            AppSettings::EffectiveFrameRate(Time::TargetFrameRate(), AppSettings::FrameRateCap());
        // With vsync on and no rate set, the swap holds the pace. With vsync off the pacer is
        // called even for a free rate, which moves its schedule up to now.
        if (!window_.vsync() || fps > 0) {
            double wait = pacer_.WaitBeforeNextFrame(fps);
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
}

bool FrameLoop::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        if (e.type == SDL_WINDOWEVENT) OnWindowEvent(e.window);
        if (e.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(e.cdevice.which);
        // Repeats are left out so that a held key toggles once; the event is still queued for the
        // game below.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            if (e.key.keysym.scancode == SDL_SCANCODE_F11) window_.ToggleFullscreen();
            if (e.key.keysym.scancode == SDL_SCANCODE_F3) showStats_ = !showStats_;
        }
        input_.Queue(e);
    }
    return true;
}

void FrameLoop::OnWindowEvent(const SDL_WindowEvent& e) {
    if (e.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    input_.LoseFocus();
}

void FrameLoop::Frame(double dt) {
    auto start = std::chrono::steady_clock::now();
    int width = 0, height = 0;
    window_.DrawableSize(width, height);
    // Set before the world's frame, so that simulation and drawing go by the same size.
    Screen::SetSize(width, height);
    attackMode_.Apply(!Input::Of(world_).pending().fingerPointer);
    world_.Frame(dt);
    if (replay_) replay_->AfterFrame(), WatchReplay();
    AudioEngine::Get().Mix();
    auto simulated = std::chrono::steady_clock::now();
    if (width > 0 && height > 0) Draw(width, height);  // a minimised window has no pixels
    window_.Swap();
    auto end = std::chrono::steady_clock::now();
    auto seconds = [](auto d) { return std::chrono::duration<double>(d).count(); };
    stats_.Add(seconds(start.time_since_epoch()), seconds(simulated - start), seconds(end - start));
}

void FrameLoop::Draw(int width, int height) {
    if (samples_ > 1) {
        if (!target_ || target_->width() != width || target_->height() != height)
            target_ = std::make_unique<RenderTarget>(width, height, samples_);
        target_->Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    scene_.Render(width, height);
    ui_.Paint(width, height, showStats_ ? StatsLine() : "");
    // A target exists only when samples_ is above 1; otherwise the frame is already in the
    // window's own framebuffer.
    if (target_) target_->Present(0);
}

std::string FrameLoop::StatsLine() const {
    return stats_.Line(scene_.stats().drawCalls + ui_.drawCalls());
}

}  // namespace arena::app
