#pragma once
// CharacterDash: the player's dash. The dash key throws the figure dashDistance along the
// keyboard's direction within dashDuration, stopping short of an obstacle in the way, and the
// next dash may start `cooldown` seconds after this one started. While it moves the figure the
// condition is Dashing (so the movement reads no input, and the afterimage trail is left); at its
// end the figure is handed back to ControlledMovement only if it is still Dashing, so a freeze or
// a death that came meanwhile keeps its own condition.
//
// The dash key is the project's "Dash" button: F, with Space beside it (the controller's X
// presses Space).

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "game/characters/Character.h"

#include <memory>
#include <string>

namespace arena::game {

/// A short throw along the keyboard direction, with a cooldown.
class CharacterDash : public Component {
public:
    /// The project button that dashes.
    static constexpr const char* kDashButton = "Dash";

    /// What stops a dash short.
    LayerMask obstaclesLayerMask;
    /// Full dash length, world units, 0 and up.
    float dashDistance = 10;
    /// Game seconds a dash takes, above 0.
    float dashDuration = 0.5f;
    /// Game seconds from the start of a dash until the next may start, 0 and up.
    float cooldown = 1.25f;
    /// Played when a dash starts; optional.
    std::shared_ptr<AudioClip> dashSound;
    /// A dash is moving the figure.
    bool _dashing = false;
    /// Where the dash started and where it aims, world.
    Vector3 _originPosition{0};
    Vector3 _destinationPosition{0};
    /// The direction of the last input, length at most 1.
    Vector3 _dashDirection{0};
    /// Game seconds since the dash started.
    float _dashTimer = 0;
    /// Game seconds of cooldown left (may end slightly below 0).
    float _currentCooldown = 0;
    /// The animator boolean that mirrors _dashing.
    const std::string _dashingAnimationParameterName = "Dashing";

    template <class V>
    void Reflect(V& v) {
        v.Field("obstaclesLayerMask", obstaclesLayerMask);
        v.Field("dashDistance", dashDistance).Range(0, 1000);
        v.Field("dashDuration", dashDuration).Range(0.001, 3600);
        v.Field("cooldown", cooldown).Range(0, 3600);
        v.Field("dashSound", dashSound);
        v.State("_dashing", _dashing);
        v.State("_originPosition", _originPosition);
        v.State("_destinationPosition", _destinationPosition);
        v.State("_dashDirection", _dashDirection);
        v.State("_dashTimer", _dashTimer);
        v.State("_currentCooldown", _currentCooldown);
        v.Op("StartDash", &CharacterDash::StartDash);
    }

    void Awake() override { Initialization(); }
    void Update() override;
    virtual void Initialization();
    virtual void StartDash();
    virtual void Dashing();
    virtual void UpdateCooldown();
    virtual void HandleInput();
    virtual void UpdateAnimator();

    /// The dash may start now (cooldown over).
    bool ready() const { return _currentCooldown <= 0; }

protected:
    /// How far the figure gets along `_dashDirection` before an obstacle, up to dashDistance.
    float DashLength() const;

    Ref<Character> _character;
    Ref<CharacterController> _characterController;
};

}  // namespace arena::game
