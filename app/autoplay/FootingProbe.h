#pragma once
// The autoplay pilot's eye for the ground: ray casts that tell whether the way to a place a
// step ahead runs into a wall, and whether that place is firm ground, beach, water or poison,
// or nothing at all (the edge of the level). The tiles of a hidden pit's row count as the edge:
// the row is plain to see, the tile that gives way is not, and under it is a fall. The layers come
// from the player figure's own mover, so the pilot sees the ground the way the figure's feet will.
// Also its eye for cover: whether a wall stands between the player and an enemy.

#include "app/autoplay/Steering.h"
#include "engine/physics/LayerMask.h"

namespace arena::app {

struct GroundLayers {
    /// Ground that holds the player up without harm.
    LayerMask solid;
    /// Ground that slows the player down (beach).
    LayerMask slow;
    /// Ground that hurts (ocean, poison).
    LayerMask hazard;
    /// What blocks walking.
    LayerMask walls;

    /// The layers of `player`'s mover; the project's "Ground" and "Wall" layers without one.
    static GroundLayers Of(const game::Character& player);
};

/// The footing of the way from `from` to `to` in the current world.
Footing ProbeFooting(const GroundLayers& layers, Vector3 from, Vector3 to);

/// Whether a shot from a figure standing at `from` would reach a figure standing at `to`
/// without hitting a wall (the width a shot may stray by, at the height weapons are held).
bool ClearShot(const GroundLayers& layers, Vector3 from, Vector3 to);

}  // namespace arena::app
