/*
 * Steps a world to a chosen moment without a display and draws it into a PNG. RunScreenshot goes
 * through either ShootFromMenu or ShootScene, which simulate first and then call Draw; the
 * scenario step calls Draw on the world already running. Draw is not handed a world, so the one to
 * be drawn must still be alive when it is called. The screen size is set before the frames run, so
 * that the widgets are laid out for the size drawn.
 */
#include "app/ScreenshotRun.h"

#include "app/autoplay/AutoplayRun.h"
#include "app/render/OffscreenContext.h"
#include "app/render/RenderTarget.h"
#include "app/render/SceneRenderer.h"
#include "app/setup/Setup.h"
#include "app/setup/WeaponChoice.h"
#include "app/ui/PauseMenu.h"
#include "app/ui/UiPainter.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/scenario/ScenarioRunner.h"

#include <ostream>
#include <sstream>

namespace arena::app {
namespace {

void Draw(const ScreenshotOptions& o, std::ostream& out) {
    // Must come first: the target and the renderers do their GL work in this context, and as
    // locals are destroyed in reverse order it also outlives them.
    OffscreenContext context;
    RenderTarget target(o.width, o.height);
    target.Bind();
    SceneRenderer scene;
    scene.Render(o.width, o.height);
    // Painted after the scene so that the interface lies on top of it.
    UiPainter ui;
    ui.Paint(o.width, o.height);
    if (!target.WritePng(o.file)) throw std::runtime_error("cannot write " + o.file);
    out << "wrote " << o.file << " (" << o.width << "x" << o.height << ", "
        << scene.stats().drawCalls + ui.drawCalls() << " draw calls)\n";
}

// Rounds to the nearest frame: 1 second at 60 gives 60, and 0.01 seconds gives 0.6, which becomes
// 1. At 0 no frame is run before the drawing.
int Frames(const ScreenshotOptions& o) {
    return int(o.at * o.fps + 0.5);
}

void Simulate(World& world, const ScreenshotOptions& o) {
    for (int f = 0; f < Frames(o); ++f) world.Frame(1.0 / o.fps);
}

/// The front end as the autoplay pilot goes through it, up to the moment asked for.
int ShootFromMenu(const ScreenshotOptions& o, std::ostream& out) {
    AutoplaySession session("StartScreen", o.seed, {}, /*throughMenus=*/true);
    Screen::SetSize(o.width, o.height);
    for (int f = 0; f < Frames(o); ++f) session.Frame(1.0 / o.fps);
    Draw(o, out);
    return 0;
}

int ShootScene(const ScreenshotOptions& o, std::ostream& out) {
    World world;
    SetupWorld(world);
    Screen::SetSize(o.width, o.height);
    Random::InitState(o.seed);
    PauseMenu& menu = PauseMenu::Create(world);
    ChooseWeapon(o.weapon);
    SceneManager::LoadSceneNow(o.scene);
    Simulate(world, o);
    if (o.pauseMenu) {
        menu.Open();
        // The opened menu gets one frame to take effect, so this picture is a sixtieth of a second
        // later than `at`.
        world.Frame(1.0 / o.fps);
    }
    Draw(o, out);
    return 0;
}

}  // namespace

void RegisterScreenshotStep() {
    ScenarioRunner::RegisterStep("screenshot", {"file"}, [](World&, const nlohmann::json& step) {
        ScreenshotOptions o;
        o.file = step.value("file", o.file);
        o.width = Screen::width();  // the size the widgets were laid out for
        o.height = Screen::height();
        // Takes the "wrote" line, which the scenario does not print.
        std::ostringstream said;
        try {
            Draw(o, said);
        } catch (const std::runtime_error& e) {
            return std::string("cannot take the screenshot: ") + e.what();
        }
        // Empty text reports success to the runner; the text returned above is the reason for a
        // failure.
        return std::string();
    });
}

int RunScreenshot(const ScreenshotOptions& o, std::ostream& out) {
    try {
        return o.fromMenu ? ShootFromMenu(o, out) : ShootScene(o, out);
    } catch (const ContentError& e) {
        out << "cannot start: " << e.what() << '\n';
        return 2;
    } catch (const std::runtime_error& e) {
        out << "cannot take the screenshot: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace arena::app
