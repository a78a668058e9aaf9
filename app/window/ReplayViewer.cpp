/*
 * Plays a recorded run in a window, or writes one moment of it to a PNG. Both ways build a
 * simulation from the replay, a transport that moves through it and a painter that draws the scene
 * with the bar on top. In the window, events go through the controls to the transport, which then
 * advances by real time; the bar's view is read from the transport anew for each frame.
 */
#include "app/window/ReplayViewer.h"

#include "app/render/OffscreenContext.h"
#include "app/render/RenderTarget.h"
#include "app/render/SceneRenderer.h"
#include "app/replay/ReplayTransport.h"
#include "app/ui/ReplayBar.h"
#include "app/ui/UiPainter.h"
#include "app/window/FramePacer.h"
#include "app/window/GameWindow.h"
#include "engine/core/Screen.h"
#include "engine/input/InputPlayback.h"

#include <fmt/format.h>

#include <chrono>
#include <ostream>
#include <thread>

namespace arena::app {
namespace {

/// The screen size the run started at (the first recorded frame's), or the default.
std::pair<int, int> RunScreen(const Replay& replay) {
    const auto& runs = replay.recording.runs;
    // An empty recording or a first frame without a width gives the default size.
    if (!runs.empty() && runs.front().frame.screen[0] > 0)
        return {runs.front().frame.screen[0], runs.front().frame.screen[1]};
    return {Screen::kDefaultWidth, Screen::kDefaultHeight};
}

/// The scene as the player knows it.
std::string SceneTitle(const std::string& scene) {
    static const std::pair<const char*, const char*> kTitles[] = {
        {"LevelScene_Phone", "荒島關卡"}, {"BossLevelScene", "首領關卡"}, {"TowerStageScene", "箭塔關卡"},
        {"StartScreen", "從開始畫面起"},  {"Sandbox", "示範場景"},       {"WeaponRange", "靶場"}};
    for (const auto& [name, title] : kTitles)
        if (scene == name) return title;
    return scene;
}

std::string Title(const Replay& replay) {
    // A scene or seed missing from the header falls back to an empty name or 0.
    const auto& run = replay.header.run;
    return fmt::format("回放　{}　種子 {}", SceneTitle(run.value("scene", std::string())),
                       run.value("seed", 0ull));
}

/// The run's picture and the bar over it, drawn into the bound framebuffer.
class ViewerPainter {
public:
    void Draw(int width, int height, const ReplayBar::View& view) {
        scene_.Render(width, height);
        bar_.Layout(width, height);
        ui_.Paint(width, height, "", [&](ImDrawList& list, GlyphAtlas& atlas) { bar_.Paint(list, atlas, view); });
    }
    // The controls keep this reference, so the painter must outlive them.
    const ReplayBar& bar() const { return bar_; }

private:
    SceneRenderer scene_;
    UiPainter ui_;
    ReplayBar bar_;
};

ReplayBar::View ViewOf(const ReplayTransport& t, const std::string& title) {
    return {title, t.paused(), t.speed(), t.position(), t.duration(), t.seeking(), t.seekProgress()};
}

/// The viewer's keys and clicks, turned into the transport's moves.
class ViewerControls {
public:
    ViewerControls(ReplayTransport& transport, const ReplayBar& bar) : t_(transport), bar_(bar) {}
    /// False once the viewer is to close.
    bool Handle(const SDL_Event& e) {
        if (e.type == SDL_QUIT) return false;
        if (e.type == SDL_KEYDOWN && !e.key.repeat) return Key(e.key.keysym.scancode);
        if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) Press({float(e.button.x), float(e.button.y)});
        // Dragging only remembers the time under the pointer; the one seek comes on release, not
        // with every motion event.
        if (e.type == SDL_MOUSEMOTION && dragging_) dragAt_ = bar_.SecondsAt(float(e.motion.x), t_.duration());
        if (e.type == SDL_MOUSEBUTTONUP && dragging_) {
            dragging_ = false;
            t_.SeekTo(dragAt_);
        }
        return true;
    }

private:
    bool Key(SDL_Scancode key) {
        if (key == SDL_SCANCODE_ESCAPE) return false;
        if (key == SDL_SCANCODE_SPACE) t_.SetPaused(!t_.paused());
        // The scancodes of the digits 1 to 4 are consecutive, so key 3 gives index 2. kSpeeds must
        // hold at least four entries.
        if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_4) t_.SetSpeed(ReplayTransport::kSpeeds[key - SDL_SCANCODE_1]);
        // The target is passed on as it is: at 3 s this asks for -2 s.
        if (key == SDL_SCANCODE_LEFT) t_.SeekTo(t_.position() - 5);
        if (key == SDL_SCANCODE_RIGHT) t_.SeekTo(t_.position() + 5);
        return true;
    }
    void Press(Vector2 at) {
        const ReplayBar::Hit hit = bar_.HitAt(at, t_.duration());
        if (hit.region == ReplayBar::Hit::Region::PlayPause) t_.SetPaused(!t_.paused());
        if (hit.region == ReplayBar::Hit::Region::Speed) t_.SetSpeed(hit.speed);
        // The pressed time is stored at once, so a click without any motion still seeks there on
        // release.
        if (hit.region == ReplayBar::Hit::Region::Track) dragging_ = true, dragAt_ = hit.seconds;
    }

    ReplayTransport& t_;
    const ReplayBar& bar_;
    bool dragging_ = false;
    double dragAt_ = 0;
};

}  // namespace

int RunReplayViewer(const Replay& replay, ReplayStart start) {
    // Returns -1 before anything is opened when there is no display.
    if (!GameWindow::DisplayAvailable()) return -1;
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    const auto [width, height] = RunScreen(replay);
    // Declared before the painter so that the GL context exists first and, as locals are destroyed
    // in reverse, goes last.
    GameWindow window("荒島大亂鬥　回放", width, height);
    ReplaySimulation sim(replay, std::move(start));
    ReplayTransport transport(sim);
    ViewerPainter painter;
    ViewerControls controls(transport, painter.bar());
    const std::string title = Title(replay);
    SteadyClock clock;
    FramePacer pacer(clock);
    double last = clock.Now();
    for (bool open = true; open;) {
        // The queue is emptied even after a closing event, but the && keeps later events from the
        // controls.
        for (SDL_Event e; SDL_PollEvent(&e);) open = open && controls.Handle(e);
        const double now = clock.Now();
        transport.Advance(now - last);
        last = now;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        painter.Draw(Screen::width(), Screen::height(), ViewOf(transport, title));
        window.Swap();
        // Paced at 60 frames a second even when vsync is on, so a faster display does not speed up
        // the loop; after a slow swap the wait is 0.
        if (double wait = pacer.WaitBeforeNextFrame(60); wait > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    return 0;
}

int ShootReplayViewer(const Replay& replay, ReplayStart start, double seconds, bool paused,
                      const std::string& file, std::ostream& out) {
    // Gives the render target and the painter a GL context without a window, so it has to come
    // first.
    OffscreenContext context;
    ReplaySimulation sim(replay, std::move(start));
    ReplayTransport transport(sim);
    transport.SeekTo(seconds);
    // The seek is carried to its end here, since no loop follows that would advance it frame by
    // frame.
    transport.FinishSeek();
    transport.SetPaused(paused);
    const auto [width, height] = RunScreen(replay);
    RenderTarget target(width, height);
    target.Bind();
    ViewerPainter painter;
    painter.Draw(width, height, ViewOf(transport, Title(replay)));
    if (!target.WritePng(file)) {
        out << "cannot write " << file << '\n';
        return 2;
    }
    // Reports the position the transport reached, not the time that was asked for.
    out << fmt::format("wrote {} ({}x{}, the replay at {:.2f} s)\n", file, width, height, transport.position());
    return 0;
}

}  // namespace arena::app
