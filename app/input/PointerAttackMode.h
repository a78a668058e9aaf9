#pragma once
// PointerAttackMode: who pulls the trigger on a desktop. The level's attack stick reads
// "attack" from its own position and clears the flag whenever it rests, which is right for a
// finger: the finger is on the stick. With a mouse the player aims with the pointer and holds
// the left button anywhere on the field, so while the mouse is the pointer the stick is put in
// its one-button mode: the button's press and release alone raise and clear the attack (held,
// it keeps firing at the weapon's rate), and dragging the stick still aims. A touch gives the
// stick back the mode its template set.
//
// The on-screen sticks are for fingers: while a mouse, the keys or a controller play, the
// level's attack stick and movement stick are not drawn and take no pointer (their graphics
// are switched off); the first touch shows them again.

#include "engine/core/Ref.h"

namespace arena {
class GameObject;
}

namespace arena::game {
class AtkBtn;
}

namespace arena::app {

class PointerAttackMode {
public:
    /// Puts the level's attack stick, if there is one, in the mode for this pointer, and shows
    /// the on-screen sticks only to a finger.
    void Apply(bool pointsWithMouse);

private:
    /// Switches the graphics of `stick`'s widget tree on or off, when they are not so already.
    static void Show(GameObject& stick, bool shown);

    Ref<game::AtkBtn> stick_;
    bool templateOneButton_ = false;
};

}  // namespace arena::app
