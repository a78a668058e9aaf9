#pragma once
// FallBuff: drops from the sky. With drops on, a buff pickup falls every 20 s and a weapon pickup
// every 30 s of game time, each 10 units above a drop point chosen at random, the first of each in
// the level's first frame. The copies fall and land by their templates' own bodies.

#include "engine/core/Core.h"

#include <vector>

namespace arena::game {

/// Drops buff and weapon pickups from the sky over the level's drop points.
class FallBuff : public Component {
public:
    /// Height above the chosen point a drop appears at, units.
    static constexpr float kDropHeight = 10;

    /// Drops are on; off, nothing ever drops.
    bool Fall = false;
    /// The buff pickup template dropped.
    Ref<GameObject> FallItem;
    /// Drop points of buff pickups.
    std::vector<Ref<GameObject>> BornPoint;
    /// Index of the last buff drop point chosen.
    int RandomNamber = 0;
    /// Game seconds between buff drops; 20 once drops are on.
    float fallTime = 20;
    /// The weapon pickup template dropped.
    Ref<GameObject> WeaponFallItem;
    /// Drop points of weapon pickups.
    std::vector<Ref<GameObject>> WeaponBornPoint;
    /// Index of the last weapon drop point chosen.
    int RandomNamber2 = 0;
    /// Game seconds between weapon drops; 30 once drops are on.
    float WeaponFallTime = 30;

    template <class V>
    void Reflect(V& v) {
        v.Field("Fall", Fall);
        v.Field("FallItem", FallItem);
        v.Field("BornPoint", BornPoint);
        v.State("RandomNamber", RandomNamber);
        v.Field("fallTime", fallTime).Range(0.001, 3600);
        v.Field("WeaponFallItem", WeaponFallItem);
        v.Field("WeaponBornPoint", WeaponBornPoint);
        v.State("RandomNamber2", RandomNamber2);
        v.Field("WeaponFallTime", WeaponFallTime).Range(0.001, 3600);
    }

    void Start() override;

private:
    /// One kind of drop: what falls, where, the last point chosen and the interval.
    struct Drops {
        const Ref<GameObject>* item;
        const std::vector<Ref<GameObject>>* points;
        int* chosen;
        const float* interval;
    };
    Routine DropLoop(Drops drops);
    /// Drops one copy; false (with a log line) when there is nothing or nowhere to drop.
    bool DropOne(const Drops& drops);
};

}  // namespace arena::game
