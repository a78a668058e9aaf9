#pragma once
// PageChange: flips a screen between two pages. Every frame it shows the first page when
// ChangeP is set, else the second page with its dividing line; Change flips ChangeP.

#include "engine/core/Core.h"

namespace arena::game {

/// Two pages and the line that goes with the second.
class PageChange : public Component {
public:
    /// The first page is up.
    bool ChangeP = true;
    Ref<GameObject> FirstPage;
    Ref<GameObject> SecondPage;
    /// Shown with the second page.
    Ref<GameObject> Line;

    template <class V>
    void Reflect(V& v) {
        v.Field("ChangeP", ChangeP);
        v.Field("FirstPage", FirstPage);
        v.Field("SecondPage", SecondPage);
        v.Field("Line", Line);
        v.Op("Change", &PageChange::Change);
    }

    void Update() override;
    void Change() { ChangeP = !ChangeP; }
};

}  // namespace arena::game
