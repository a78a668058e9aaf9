#pragma once
// FrameLoop: one window's frame: devices in, world.Frame(real seconds), sound out, scene and
// widgets drawn, pacing. Window-level keys are handled here: F11 fullscreen, F3 the frame-rate
// display (frame time and the simulation's share of it). Losing focus lets go of every key and
// opens the pause menu, so the game waits, visibly, until the player chooses to carry on. The
// loop ends when the window closes or the game asks to quit. Scenes loaded in the background
// get the renderer's steps (shaders, meshes) in their load.

#include "app/input/PointerAttackMode.h"
#include "app/input/SdlInputSource.h"
#include "app/render/RenderTarget.h"
#include "app/render/SceneRenderer.h"
#include "app/ui/UiPainter.h"
#include "app/window/FramePacer.h"
#include "app/window/FrameStats.h"
#include "app/window/GameWindow.h"

#include <memory>

namespace arena {
class ReplayRecorder;
class World;
}  // namespace arena

namespace arena::app {

class FrameLoop {
public:
    /// `replay`, when given, records the run and is saved as it goes.
    /// While it runs, the results screen's replay button saves the replay so far and opens
    /// the replay viewer on it in a second window (a process of its own, so the run's world
    /// stays as it is).
    FrameLoop(World& world, GameWindow& window, SdlInputSource& input,
              ReplayRecorder* replay = nullptr);
    ~FrameLoop();
    /// Runs frames until the window closes.
    void Run();

private:
    bool PollEvents();
    void OnWindowEvent(const SDL_WindowEvent& e);
    void Frame(double dt);
    void Draw(int width, int height);
    std::string StatsLine() const;
    /// Opens the viewer on the replay saved so far, when it was asked for.
    void WatchReplay();

    World& world_;
    GameWindow& window_;
    SdlInputSource& input_;
    ReplayRecorder* replay_;
    bool replayWanted_ = false;
    PointerAttackMode attackMode_;
    SteadyClock clock_;
    FramePacer pacer_{clock_};
    SceneRenderer scene_;
    UiPainter ui_;
    /// Samples per pixel the driver draws cheaply; above 1 the frame is drawn into `target_`
    /// (remade when the window's size changes) and resolved into the window.
    int samples_ = RenderTarget::SamplesForDriver();
    std::unique_ptr<RenderTarget> target_;
    bool showStats_ = false;
    FrameStats stats_;
};

}  // namespace arena::app
