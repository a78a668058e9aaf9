#include "app/ScreenshotRun.h"

#include "app/Setup.h"
#include "app/WeaponChoice.h"
#include "app/render/OffscreenContext.h"
#include "app/render/RenderTarget.h"
#include "app/render/SceneRenderer.h"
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

void Simulate(World& world, const ScreenshotOptions& o) {
    const double dt = 1.0 / o.fps;
    const int frames = int(o.at * o.fps + 0.5);
    for (int f = 0; f < frames; ++f) world.Frame(dt);
}

void Draw(const ScreenshotOptions& o, std::ostream& out) {
    OffscreenContext context;
    RenderTarget target(o.width, o.height);
    target.Bind();
    SceneRenderer scene;
    scene.Render(o.width, o.height);
    UiPainter ui;
    ui.Paint(o.width, o.height);
    if (!target.WritePng(o.file)) throw std::runtime_error("cannot write " + o.file);
    out << "wrote " << o.file << " (" << o.width << "x" << o.height << ", "
        << scene.stats().drawCalls + ui.drawCalls() << " draw calls)\n";
}

}  // namespace

void RegisterScreenshotStep() {
    ScenarioRunner::RegisterStep("screenshot", [](World&, const nlohmann::json& step) {
        ScreenshotOptions o;
        o.file = step.value("file", o.file);
        o.width = Screen::width();  // the size the widgets were laid out for
        o.height = Screen::height();
        std::ostringstream said;
        try {
            Draw(o, said);
        } catch (const std::runtime_error& e) {
            return std::string("cannot take the screenshot: ") + e.what();
        }
        return std::string();
    });
}

int RunScreenshot(const ScreenshotOptions& o, std::ostream& out) {
    World world;
    SetupWorld(world);
    Screen::SetSize(o.width, o.height);
    Random::InitState(o.seed);
    try {
        PauseMenu& menu = PauseMenu::Create(world);
        ChooseWeapon(o.weapon);
        SceneManager::LoadSceneNow(o.scene);
        Simulate(world, o);
        if (o.pauseMenu) {
            menu.Open();
            world.Frame(1.0 / o.fps);
        }
        Draw(o, out);
    } catch (const ContentError& e) {
        out << "cannot start: " << e.what() << '\n';
        return 2;
    } catch (const std::runtime_error& e) {
        out << "cannot take the screenshot: " << e.what() << '\n';
        return 2;
    }
    return 0;
}

}  // namespace arena::app
