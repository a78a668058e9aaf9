#pragma once
// newCharacterMovement: the mover for levels with beach, ocean and poison ground. The ground
// under the figure sets its speed, and standing in water (ocean or poison) hurts once a second,
// harder as the run clock goes on.

#include "game/characters/CharacterMovement.h"

namespace arena::game {

/// CharacterMovement whose speed and water damage follow the ground type.
class newCharacterMovement : public CharacterMovement {
public:
    /// Length of the ground-type probes below the figure's position, world units.
    static constexpr float kGroundProbe = 0.6f;

    /// Speed on beach and in water, units per second, 0 and up.
    float BeachSpeed = 5;
    /// Damage of the next water hit, 1 to 3; set from the run clock before every hit.
    int OceanDamage = 10;
    /// The running water-damage routine, or empty.
    RoutineHandle DeepWaterRoutine;
    /// The figure stands in ocean or poison.
    bool water = false;
    /// Layers of beach ground.
    LayerMask beachLayer;
    /// Layers of ocean ground.
    LayerMask OceanLayer;
    /// Layers of poison ground.
    LayerMask PoisonLayer;

    template <class V>
    void Reflect(V& v) {
        CharacterMovement::Reflect(v);
        v.Field("BeachSpeed", BeachSpeed).Range(0, 1000);
        v.State("OceanDamage", OceanDamage);
        v.State("water", water);
        v.Field("beachLayer", beachLayer);
        v.Field("OceanLayer", OceanLayer);
        v.Field("PoisonLayer", PoisonLayer);
    }

    void Update() override;
    /// Whether a water-damage routine is running now.
    bool WaterRoutineRunning() const;

private:
    void UpdateWaterDamage();
    void UpdateGroundType();
    bool GroundBelow(LayerMask mask) const;
    void UpdateOceanDamage();
    Routine DeepWater();
};

}  // namespace arena::game
