#pragma once
// ChangeScene: a button's move to another scene. Change_Scene goes at once; Delaychange, the
// start of a run, waits 0.35 s (the button's sound and press) and refuses without a weapon
// chosen for the run. Presses while a delayed move is waiting are ignored, so a double press
// loads once. With `throughLoading` set the move goes by that loading screen, which then loads
// the target behind its progress bar.

#include "engine/core/Core.h"

#include <string>

namespace arena::game {

/// Moves to `Scene_name`, at once or after a short wait.
class ChangeScene : public Component {
public:
    /// Seconds of game time Delaychange waits before the move.
    static constexpr float kDelay = 0.35f;

    /// The scene to move to.
    std::string Scene_name;
    /// Not used.
    Ref<GameObject> playerWeapon;
    /// The hint shown when a run is started with no weapon chosen.
    Ref<GameObject> weaponPoint;
    /// A loading screen to pass through (its LoadingScene loads Scene_name); empty goes straight.
    std::string throughLoading;

    template <class V>
    void Reflect(V& v) {
        v.Field("Scene_name", Scene_name);
        v.Field("playerWeapon", playerWeapon);
        v.Field("weaponPoint", weaponPoint);
        v.Field("throughLoading", throughLoading);
        v.Op("Change_Scene", &ChangeScene::Change_Scene);
        v.Op("Delaychange", &ChangeScene::Delaychange);
        v.Op("IsPending", &ChangeScene::IsPending);
    }

    /// Loads Scene_name at the end of this frame.
    void Change_Scene();
    /// Loads Scene_name after kDelay, or shows the weapon hint when no weapon is chosen.
    void Delaychange();
    /// A delayed move is waiting.
    bool IsPending() { return World::Current().routines().IsRunning(pending_); }

private:
    Routine LoadAfterDelay();
    RoutineHandle pending_;
};

}  // namespace arena::game
