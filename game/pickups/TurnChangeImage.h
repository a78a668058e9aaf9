#pragma once
// TurnChangeImage: a carousel of pages, the children of its object, one shown at a time. Next
// hides the page shown and shows the one after it (the first after the last); Last the one before
// it (the last before the first). With no page shown, neither does anything.

#include "engine/core/Core.h"

namespace arena::game {

/// Pages its children one at a time.
class TurnChangeImage : public Component {
public:
    /// The number of children at the last Next.
    int ChildAcount = 0;

    template <class V>
    void Reflect(V& v) {
        v.State("ChildAcount", ChildAcount);
        v.Op("Next", &TurnChangeImage::Next);
        v.Op("Last", &TurnChangeImage::Last);
    }

    void Next();
    void Last();

private:
    /// The first child shown, or -1.
    int Shown() const;
    void Turn(int from, int to);
};

}  // namespace arena::game
