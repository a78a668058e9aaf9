#include "app/autoplay/FootingProbe.h"

#include "engine/physics/Physics.h"
#include "game/characters/newCharacterMovement.h"
#include "game/pickups/RandomTrap.h"

#include <algorithm>

namespace arena::app {
namespace {

/// Ground is looked for from this high above a place down to as far below it, world units.
constexpr float kProbeHeight = 2;
/// Height above the feet at which the figures hold their weapons, world units.
constexpr float kMuzzleHeight = 1.1f;
/// How far to either side of the line between two figures a shot may pass, world units: half
/// a bullet's width and the weapon held off the figure's middle (in the right hand).
constexpr float kShotClearance = 0.6f;
/// Walls are looked for at this height above the feet, world units: low enough for a crate.
constexpr float kKneeHeight = 0.5f;
/// How far from a pit tile a place still counts as over it, world units: the figure's own
/// girth and a little more, since the tile gives way to a foot at its rim.
constexpr float kPitMargin = 0.9f;

}  // namespace

GroundLayers GroundLayers::Of(const game::Character& player) {
    GroundLayers layers;
    layers.walls = LayerMask::GetMask({"Wall"});
    const auto* mover = player.GetComponent<game::CharacterMovement>();
    layers.solid = mover ? mover->groundLayer : LayerMask::GetMask({"Ground"});
    if (const auto* water = dynamic_cast<const game::newCharacterMovement*>(mover)) {
        layers.solid = LayerMask(layers.solid | water->beachLayer);
        layers.slow = water->beachLayer;
        layers.hazard = LayerMask(water->OceanLayer | water->PoisonLayer);
    }
    return layers;
}

namespace {

/// A tile of a hidden pit's row: the cracked, edged slabs show the row, not which tile gives way,
/// so the pilot keeps off all of them as it keeps off the edge of the ground.
bool IsPitTile(const Collider& ground) {
    const Transform* row = ground.transform().parent();
    return row && row->gameObject().GetComponent<game::RandomTrap>();
}

bool NearPit(const GroundLayers& layers, Vector3 place) {
    for (Collider* c : Physics::OverlapSphere(place, kPitMargin, layers.solid))
        if (IsPitTile(*c)) return true;
    return false;
}

Footing GroundAt(const GroundLayers& layers, Vector3 place) {
    const LayerMask any(layers.solid | layers.hazard);
    auto hit =
        Physics::Raycast(place + math::kUp * kProbeHeight, -math::kUp, 2 * kProbeHeight, any);
    if (!hit || !hit->collider) return Footing::Edge;
    const int layer = hit->collider->gameObject().layer;
    if (NearPit(layers, place)) return Footing::Edge;  // a fall, like the edge of the ground
    if (layers.hazard.Contains(layer)) return Footing::Hazard;
    return layers.slow.Contains(layer) ? Footing::Slow : Footing::Solid;
}

}  // namespace

Footing ProbeFooting(const GroundLayers& layers, Vector3 from, Vector3 to) {
    const Vector3 step{to.x - from.x, 0, to.z - from.z};
    const float length = math::Magnitude(step);
    if (length > 1e-4f && layers.walls &&
        Physics::Raycast(from + math::kUp * kKneeHeight, step / length, length, layers.walls))
        return Footing::Blocked;
    // The way is looked at half-way as well as at its end, so that a diagonal step past the
    // corner of a pool is seen to cut through it.
    const Footing end = GroundAt(layers, to);
    if (length <= 1e-4f) return end;
    return std::max(end, GroundAt(layers, (from + to) * 0.5f));
}

bool ClearShot(const GroundLayers& layers, Vector3 from, Vector3 to) {
    const Vector3 line{to.x - from.x, 0, to.z - from.z};
    const float length = math::Magnitude(line);
    if (length <= 1e-4f || !layers.walls) return true;
    return !Physics::SphereCast(from + math::kUp * kMuzzleHeight, kShotClearance, line / length,
                                length, layers.walls);
}

}  // namespace arena::app
