#pragma once
// GerderChoose: the start screen's gender choice. The two buttons set the flags of the
// SceneManager1 that carries the choice into the menu and the level; the next button goes on
// to the name entry, or shows a hint while neither is chosen.

#include "engine/core/Core.h"

namespace arena::game {

/// The male/female choice and the step on to the name entry.
class GerderChoose : public Component {
public:
    /// Hint: no gender chosen yet.
    Ref<GameObject> GenderNotChoose;
    /// The name entry panel.
    Ref<GameObject> NameTake;

    template <class V>
    void Reflect(V& v) {
        v.Field("GenderNotChoose", GenderNotChoose);
        v.Field("NameTake", NameTake);
        v.Op("choose_male", &GerderChoose::choose_male);
        v.Op("choose_female", &GerderChoose::choose_female);
        v.Op("CheckGenderIsChoose", &GerderChoose::CheckGenderIsChoose);
    }

    void choose_male() { Choose(true); }
    void choose_female() { Choose(false); }
    /// Shows the name entry when a gender is chosen, else the hint.
    void CheckGenderIsChoose();

private:
    static void Choose(bool male);
};

}  // namespace arena::game
