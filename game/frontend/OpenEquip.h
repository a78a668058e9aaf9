#pragma once
// OpenEquip: the in-run equipment panel's open and close buttons. Opening pauses the run
// through the run's own pause toggle, the one every panel uses, so the player stops acting and
// the pause menu stays hidden behind the panel; while it is up Escape does nothing (the panel is
// the HUD's EquipmentInterface). Closing resumes the run the same way. Show and Hide are that
// one way in and out, for every control that opens or closes the panel.

#include "engine/core/Core.h"

namespace arena::game {

/// Shows the equipment panel and pauses the run; hides it and resumes.
class OpenEquip : public Component {
public:
    /// The equipment panel.
    Ref<GameObject> take;

    template <class V>
    void Reflect(V& v) {
        v.Field("take", take);
        v.Op("Open", &OpenEquip::Open);
        v.Op("Close", &OpenEquip::Close);
    }

    void Open() { Show(take.Get()); }
    void Close() { Hide(take.Get()); }

    /// Shows `panel` and pauses the run, unless a screen or another panel holds the run.
    static void Show(GameObject* panel);
    /// Hides `panel` and resumes the run, when it is up.
    static void Hide(GameObject* panel);
};

}  // namespace arena::game
