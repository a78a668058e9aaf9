#pragma once
// ShiningBow: the shining bow. It fires as the pistol does (owner at the root of its hierarchy,
// one arrow per trigger, the push and one shot from the stock unless its recoil is 0); what sets
// it apart is its arrow, which pierces a whole row (ShiningBowProjectile).

#include "game/weapons/pistol.h"

namespace arena::game {

/// The shining bow: one piercing arrow per trigger, counted from the stock when it pushes.
class ShiningBow : public pistol {
public:
    template <class V>
    void Reflect(V& v) {
        pistol::Reflect(v);
    }
};

}  // namespace arena::game
