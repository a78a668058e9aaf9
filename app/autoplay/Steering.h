#pragma once
// Steering: where the autoplay pilot walks. Every frame it weighs standing still against
// sixteen directions a short step ahead: each place costs more the closer it is to an enemy or
// to the path of an enemy shot, more on ground that slows the player down while it is threatened
// (nothing chasing should gain on it), much more over water or poison and most over the edge of the
// ground, and costs less the nearer it brings the player to an item worth taking (one with no enemy
// beside it), to an errand (the upgrade zone, when the stock pays for a level), or, when the player
// has strayed far, back home. The cheapest wins; standing wins ties,
// so the pilot holds its ground and shoots until something comes close.
//
// No randomness: the same view gives the same choice, so a seeded run replays exactly.

#include "app/autoplay/PilotView.h"

#include <functional>

namespace arena::app {

/// What lies on the way from the player to a place a step ahead: firm ground, ground that
/// slows (beach), a wall in the way, ground that hurts (water, poison), or nothing (the edge);
/// in rising order of how bad it is.
enum class Footing { Solid, Slow, Blocked, Hazard, Edge };

/// Tells the footing of the way from one world point to another.
using FootingProbe = std::function<Footing(Vector3 from, Vector3 to)>;

class Steering {
public:
    /// How far ahead each direction is weighed, world units.
    static constexpr float kLookAhead = 2;
    /// Enemies closer than this to a place make it cost, world units.
    static constexpr float kThreatRadius = 7;
    /// A weapon whose shots carry less than this is a close-quarters one (a fist, a hammer, a
    /// flame): the pilot goes in to its reach and only enemies within half of it make a place
    /// cost, world units.
    static constexpr float kCloseQuarters = 5;
    /// The radius within which enemies make a place cost, for the weapon `view` holds.
    static float ThreatRadius(const PilotView& view);
    /// A shot passing closer than this to a place makes it cost, world units.
    static constexpr float kShotRadius = 1.5f;
    /// How far ahead a shot's path is followed, seconds.
    static constexpr float kShotHorizon = 1;
    /// An item with an enemy closer than this is left for later, world units.
    static constexpr float kItemSafeRadius = 4;
    /// Items farther than this from the player are not sought, world units.
    static constexpr float kItemReach = 15;
    /// Closer than this the player stands on an item; if it is still there afterwards it cannot
    /// be taken (a full stock) and is no longer sought, world units.
    static constexpr float kReachDistance = 0.8f;
    /// Beyond this distance from home the pilot drifts back, world units.
    static constexpr float kHomeSlack = 8;
    /// Decisions an item is sought before it is given up as out of the pilot's way.
    static constexpr int kItemPatience = 8 * 60;
    /// Directions weighed around the player.
    static constexpr int kDirections = 16;
    /// An enemy this close is about to strike, world units.
    static constexpr float kStrikeRadius = 2.5f;
    /// A shot passing this close within kShotWarning is about to hit, world units and seconds.
    static constexpr float kHitRadius = 0.9f;
    static constexpr float kShotWarning = 0.3f;

    /// The direction to walk in on the ground plane as (x, z), unit length; zero stands still.
    Vector2 Choose(const PilotView& view, const FootingProbe& probe);
    /// The place the pilot is walking to, if any (an item, an errand, an enemy to close in on,
    /// or home).
    const std::optional<Vector3>& goal() const { return goal_; }

    /// The cost of being at `place`, as Choose weighs it (lower is better).
    float Cost(const PilotView& view, Vector3 place) const;
    /// Something is about to hit whoever stands at `place`: an enemy within striking reach or a
    /// shot on its way there; the moment to dash out of it.
    static bool AboutToBeHit(const PilotView& view, Vector3 place);

private:
    std::optional<Vector3> PickGoal(const PilotView& view);
    /// The nearest item worth fetching (in reach, not given up, no enemy beside it), or null.
    const ItemSighting* ItemToFetch(const PilotView& view);
    bool Reached(const GameObject* item) const;
    float DirectionCost(const PilotView& view, const FootingProbe& probe, Vector3 dir) const;

    std::optional<Vector3> goal_;
    /// How much a step towards the goal is worth, per world unit.
    float goalWeight_ = 0;
    /// Something threatens the player where it stands.
    bool threatened_ = false;
    /// The item sought, and for how many decisions in a row.
    Ref<GameObject> soughtItem_;
    int sought_ = 0;
    std::vector<Ref<GameObject>> reached_;
};

}  // namespace arena::app
