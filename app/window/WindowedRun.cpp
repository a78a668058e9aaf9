/*
 * Runs the game in a window from opening to close and records the run as it goes. RunWindowed sets
 * up the window, world, seed, input and sound in that order, then calls PrepareWindowWorld for the
 * first scene and enters the frame loop. The two JSON functions carry the options into the
 * recording and back.
 */
#include "app/window/WindowedRun.h"

#include "app/setup/Setup.h"
#include "app/setup/WeaponChoice.h"
#include "app/audio/SdlAudioBackend.h"
#include "app/input/SdlInputSource.h"
#include "app/ui/PauseMenu.h"
#include "app/window/FrameLoop.h"
#include "app/window/GameWindow.h"
#include "engine/audio/AudioEngine.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/replay/ReplayRecorder.h"
#include "game/frontend/SoundSettings.h"

#include <iostream>

namespace arena::app {
namespace {

/// The game's name as its players know it.
constexpr const char* kTitle = "荒島大亂鬥";

// Falls back to silence instead of failing: the engine takes the backend only once its device has
// opened; otherwise it is freed here.
void InstallSound() {
    auto device = std::make_unique<SdlAudioBackend>();
    if (device->open())
        AudioEngine::Get().SetBackend(std::move(device));
    else
        Log::Warning("no sound device: playing silent");
}

}  // namespace

void PrepareWindowWorld(const WindowOptions& o) {
    game::SoundSettings::Apply();  // the stored switches and volumes hold from the start
    PauseMenu::Create(World::Current());
    ChooseWeapon(o.weapon);
    SceneManager::LoadSceneNow(o.scene);
}

nlohmann::json ToJson(const WindowOptions& o) {
    return {{"scene", o.scene}, {"seed", o.seed}, {"weapon", o.weapon}};
}

// The keys must stay those ToJson writes, since a renamed one would silently fall back to its
// default.
WindowOptions WindowOptionsFrom(const nlohmann::json& j) {
    WindowOptions o;
    o.scene = j.value("scene", o.scene);
    o.seed = j.value("seed", o.seed);
    o.weapon = j.value("weapon", o.weapon);
    return o;
}

int RunWindowed(const WindowOptions& o) {
    if (!GameWindow::DisplayAvailable()) return -1;
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    try {
        GameWindow window(kTitle, 1280, 720);
        World world;
        SetupWorld(world);
        // Seeded before the scene loads, so that random draws made while loading follow from the
        // seed too.
        Random::InitState(o.seed);
        auto& input = Input::Of(world).AddSource<SdlInputSource>();
        InstallSound();
        SDL_StartTextInput();
        ReplayRecorder replay("window", ToJson(o), RunDataFiles());  // before the record is read
        PrepareWindowWorld(o);
        replay.Start(world);
        FrameLoop(world, window, input, &replay).Run();
        replay.Finish();
    } catch (const std::exception& e) {
        std::cerr << "cannot run the game: " << e.what() << '\n';
        return 2;
    }
    // The try block's locals are gone by now, the world before the window, so SDL shuts down after
    // both.
    SDL_Quit();
    return 0;
}

}  // namespace arena::app
