#include "app/autoplay/Steering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arena::app {
namespace {

constexpr float kShotWeight = 10;
constexpr float kItemWeight = 3;
constexpr float kErrandWeight = 2.5f;
constexpr float kQuarryWeight = 2;
constexpr float kHomeWeight = 1;
/// A direction must beat standing still by this much, so that equal costs never make the
/// pilot jitter on the spot.
constexpr float kStandBias = 0.01f;

/// The cost of a footing; slow ground only costs while something threatens the player (it is
/// no place to flee over, but fine to cross for an item in peace).
float FootingCost(Footing f, bool threatened) {
    switch (f) {
        case Footing::Solid:
            return 0;
        case Footing::Slow:
            return threatened ? 15 : 0;
        case Footing::Blocked:
            return 60;
        case Footing::Hazard:
            return 200;
        case Footing::Edge:
            return 1000;
    }
    return 0;
}

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

float FlatDistance(Vector3 a, Vector3 b) {
    return math::Magnitude(Flat(a - b));
}

/// The closest the shot comes to `place` within `horizon` seconds, on the ground plane.
float ClosestApproach(const ShotSighting& s, Vector3 place,
                      float horizon = Steering::kShotHorizon) {
    const Vector3 travel = Flat(s.velocity) * horizon;
    const Vector3 toPlace = Flat(place - s.position);
    const float len2 = glm::dot(travel, travel);
    const float t = len2 > 0 ? std::clamp(glm::dot(toPlace, travel) / len2, 0.0f, 1.0f) : 0.0f;
    return math::Magnitude(toPlace - travel * t);
}

bool SafeToFetch(const PilotView& view, Vector3 at) {
    for (const Vector3& e : view.enemies)
        if (FlatDistance(e, at) < Steering::kItemSafeRadius) return false;
    return true;
}

}  // namespace

float Steering::ThreatRadius(const PilotView& view) {
    return view.reach > 0 && view.reach < kCloseQuarters ? view.reach / 2 : kThreatRadius;
}

float Steering::Cost(const PilotView& view, Vector3 place) const {
    float cost = 0;
    const float radius = ThreatRadius(view);
    for (const Vector3& e : view.enemies) {
        const float d = FlatDistance(e, place);
        if (d < radius) cost += (radius - d) * (radius - d);
    }
    for (const ShotSighting& s : view.shots) {
        const float d = ClosestApproach(s, place);
        if (d < kShotRadius) cost += kShotWeight * (kShotRadius - d) * (kShotRadius - d);
    }
    return cost;
}

bool Steering::AboutToBeHit(const PilotView& view, Vector3 place) {
    for (const Vector3& e : view.enemies)
        if (FlatDistance(e, place) < kStrikeRadius) return true;
    for (const ShotSighting& s : view.shots)
        if (ClosestApproach(s, place, kShotWarning) < kHitRadius) return true;
    return false;
}

bool Steering::Reached(const GameObject* item) const {
    return std::any_of(reached_.begin(), reached_.end(),
                       [item](const Ref<GameObject>& r) { return r.Get() == item; });
}

const ItemSighting* Steering::ItemToFetch(const PilotView& view) {
    std::erase_if(reached_, [](const Ref<GameObject>& r) { return !r; });
    const ItemSighting* best = nullptr;
    float bestDistance = kItemReach;
    for (const ItemSighting& s : view.items) {
        const float d = FlatDistance(s.position, view.playerPosition);
        if (d < kReachDistance && !Reached(s.item.Get())) reached_.push_back(s.item);
        if (d >= bestDistance || Reached(s.item.Get()) || !SafeToFetch(view, s.position)) continue;
        best = &s, bestDistance = d;
    }
    return best;
}

std::optional<Vector3> Steering::PickGoal(const PilotView& view) {
    const ItemSighting* item = ItemToFetch(view);
    // An item sought for too long lies where the pilot cannot get to: give it up.
    GameObject* sought = item ? item->item.Get() : nullptr;
    sought_ = sought == soughtItem_.Get() ? sought_ + 1 : 0;
    soughtItem_ = Ref<GameObject>(sought);
    if (item && sought_ > kItemPatience) {
        reached_.push_back(item->item);
        item = ItemToFetch(view);
    }
    goalWeight_ = kItemWeight;
    if (item) return item->position;
    goalWeight_ = kErrandWeight;
    if (view.errand) return view.errand;
    goalWeight_ = kQuarryWeight;
    if (view.quarry) return view.quarry;
    goalWeight_ = kHomeWeight;
    if (view.home && FlatDistance(*view.home, view.playerPosition) > kHomeSlack) return view.home;
    return std::nullopt;
}

float Steering::DirectionCost(const PilotView& view, const FootingProbe& probe, Vector3 dir) const {
    const Vector3 from = view.playerPosition;
    const Vector3 place = from + dir * kLookAhead;
    float cost = Cost(view, place) + FootingCost(probe(from, place), threatened_);
    if (goal_) {
        // Progress towards the goal counts up to the goal itself: a step that would overshoot
        // it gains no more than the distance left, so the pilot still walks the last stretch.
        const float left = FlatDistance(from, *goal_);
        const Vector3 toward = from + dir * std::min(kLookAhead, left);
        cost += goalWeight_ * (FlatDistance(toward, *goal_) - left);
    }
    return cost;
}

Vector2 Steering::Choose(const PilotView& view, const FootingProbe& probe) {
    goal_ = PickGoal(view);
    const Vector3 here = view.playerPosition;
    const float threat = Cost(view, here);
    threatened_ = threat > 0;
    float best = threat + FootingCost(probe(here, here), threatened_) - kStandBias;
    Vector2 choice{0};
    for (int i = 0; i < kDirections; ++i) {
        const float angle = float(i) * 2 * std::numbers::pi_v<float> / float(kDirections);
        const Vector3 dir{std::sin(angle), 0, std::cos(angle)};
        const float cost = DirectionCost(view, probe, dir);
        if (cost < best) best = cost, choice = {dir.x, dir.z};
    }
    return choice;
}

}  // namespace arena::app
