#pragma once
// CharacterJump: a stand-alone jump mover. It keeps its own vertical velocity, jumps on the
// "Jump" button when grounded and falls by its own gravity, for whatever figure carries it.

#include "engine/core/Core.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "game/characters/Character.h"

namespace arena::game {

/// Jumps and falls on a character controller.
class CharacterJump : public Component {
public:
    /// Length of the ground probe below the capsule, world units.
    static constexpr float kGroundProbe = 0.3f;

    /// The capsule mover; found on the same object when empty.
    Ref<CharacterController> controller;
    /// Own velocity, units per second.
    Vector3 playerVelocity{0};
    /// The probe found ground this frame.
    bool groundedPlayer = false;
    /// Jump height factor, world units, 0 and up.
    float jumpHeight = 1;
    /// Gravity acceleration, units per second squared (negative is down).
    float gravityValue = -9.81f;
    /// Layers that count as ground.
    LayerMask groundLayer;

    template <class V>
    void Reflect(V& v) {
        v.Field("controller", controller);
        v.State("playerVelocity", playerVelocity);
        v.State("groundedPlayer", groundedPlayer);
        v.Field("jumpHeight", jumpHeight).Range(0, 1000);
        v.Field("gravityValue", gravityValue).Range(-1000, 1000);
        v.Field("groundLayer", groundLayer);
    }

    void Awake() override;
    void Update() override;

private:
    bool Grounded() const;

    Ref<Character> _character;
};

}  // namespace arena::game
