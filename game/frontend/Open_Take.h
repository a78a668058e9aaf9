#pragma once
// Open_Take: open, close and toggle controls for the in-run equipment panel. They go through
// OpenEquip's Show and Hide, so the panel pauses and resumes the run the one way it always does.

#include "game/frontend/OpenEquip.h"

namespace arena::game {

/// Shows, hides or flips the equipment panel.
class Open_Take : public Component {
public:
    /// The equipment panel.
    Ref<GameObject> Take;

    template <class V>
    void Reflect(V& v) {
        v.Field("Take", Take);
        v.Op("Open", &Open_Take::Open);
        v.Op("Close", &Open_Take::Close);
        v.Op("IfOpen", &Open_Take::IfOpen);
    }

    void Open() { OpenEquip::Show(Take.Get()); }
    void Close() { OpenEquip::Hide(Take.Get()); }
    void IfOpen() {
        if (Take && Take->activeSelf())
            Close();
        else
            Open();
    }
};

}  // namespace arena::game
