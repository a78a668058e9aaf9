#pragma once
// FrontEndScene: marks a scene of the front end (start screen, loading screen, menus). The clock
// runs at normal speed from the scene's creation, whatever the scene before left it at: a run's
// results screen stops the time scale at 0, and the menu that follows waits and fades its music
// in game time. The back key (DetectBack, Quit) acts only in such a scene, never during a run,
// where the same key pauses.

#include "engine/core/Core.h"

namespace arena::game {

/// Puts the time scale back to 1 when a front-end scene is created; the back key's scope.
class FrontEndScene : public Component {
public:
    /// The front-end scene now running; empty during a run.
    static inline ClassWide<Ref<FrontEndScene>> Current;

    template <class V>
    void Reflect(V&) {}

    void Awake() override;
    /// Whether a front-end scene is running (the back key acts, the pause does not).
    static bool Active() { return bool(Current.Get()); }
};

}  // namespace arena::game
