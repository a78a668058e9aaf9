/*
 * Keeps no page index: the children's active flags say which page is current, and each step looks
 * it up afresh.
 */
#include "game/pickups/TurnChangeImage.h"

namespace arena::game {

int TurnChangeImage::Shown() const {
    const Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i)
        if (self.GetChild(i)->gameObject().activeSelf()) return i;
    return -1;
}

void TurnChangeImage::Turn(int from, int to) {
    // Hiding comes first: with a single page `from` equals `to`, and the reverse order would leave
    // that page hidden.
    transform().GetChild(from)->gameObject().SetActive(false);
    transform().GetChild(to)->gameObject().SetActive(true);
}

void TurnChangeImage::Next() {
    ChildAcount = transform().childCount();
    const int k = Shown();
    if (k < 0) return;
    Turn(k, k == ChildAcount - 1 ? 0 : k + 1);
}

void TurnChangeImage::Last() {
    const int k = Shown();
    if (k < 0) return;
    Turn(k, k == 0 ? transform().childCount() - 1 : k - 1);
}

}  // namespace arena::game
