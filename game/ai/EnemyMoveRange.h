#pragma once
// EnemyMoveRange: a marker placed on enemy templates whose walking is bounded by their level's
// ground; it carries no settings and does nothing.

#include "engine/core/Core.h"

namespace arena::game {

/// Marks an enemy that keeps to its ground.
class EnemyMoveRange : public Component {
public:
    template <class V>
    void Reflect(V&) {}
};

}  // namespace arena::game
