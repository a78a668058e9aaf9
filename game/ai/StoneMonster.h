#pragma once
// StoneMonster: a marker placed on the stone enemies' templates; it carries no settings and does
// nothing.

#include "engine/core/Core.h"

namespace arena::game {

/// Marks a stone enemy.
class StoneMonster : public Component {
public:
    template <class V>
    void Reflect(V&) {}
};

}  // namespace arena::game
