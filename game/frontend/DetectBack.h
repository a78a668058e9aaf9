#pragma once
// DetectBack: the back key (Escape on a keyboard, the back button on a phone) in a front-end
// scene asks before leaving: it shows the leave panel, and a second press takes it away again.
// During a run the same key pauses, so the back key does nothing outside the front end.

#include "engine/core/Core.h"

namespace arena::game {

/// Shows the leave-confirmation panel on the back key; its confirm button ends the game.
class DetectBack : public Component {
public:
    /// The leave-confirmation panel.
    Ref<GameObject> LeaveBG;

    template <class V>
    void Reflect(V& v) {
        v.Field("LeaveBG", LeaveBG);
        v.Op("QuitGame", &DetectBack::QuitGame);
    }

    void Update() override;
    /// Ends the application.
    void QuitGame();

    /// The back key went down this frame, in a front-end scene.
    static bool BackPressed();
};

}  // namespace arena::game
