#pragma once
// Pause: the pause panel's buttons. The panel binds its three buttons itself while it is shown
// and lets go of them while it is hidden.

#include "engine/core/Core.h"
#include "engine/ui/Button.h"

namespace arena::game {

/// Resume, restart and back on the pause panel.
class Pause : public Component {
public:
    /// The resume button.
    Ref<Button> buttonResume;
    /// The restart button.
    Ref<Button> buttonRestart;
    /// The back button.
    Ref<Button> buttonBack;

    template <class V>
    void Reflect(V& v) {
        v.Field("buttonResume", buttonResume);
        v.Field("buttonRestart", buttonRestart);
        v.Field("buttonBack", buttonBack);
        v.Op("OnResume", &Pause::OnResume);
        v.Op("OnRestart", &Pause::OnRestart);
        v.Op("OnBack", &Pause::OnBack);
    }

    void OnEnable() override;
    void OnDisable() override;
    /// Shows the HUD and resumes the game; leaves GameManager.isPause as it is.
    void OnResume();
    /// Reloads the active scene.
    void OnRestart();
    /// Reloads the active scene.
    void OnBack();
};

}  // namespace arena::game
