#pragma once
// CharacterOrientation: turns the player's visible model towards the ground point under the mouse
// or finger, and reports the left mouse button as the attack input. Acts only while the figure
// is in ControlledMovement, so a paused, frozen or dead player neither turns nor attacks.

#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "game/characters/Character.h"

namespace arena::game {

/// Aims the player's model at the pointer and maps the mouse button to AtkBtn.IfShoot.
class CharacterOrientation : public Component {
public:
    /// The visible model that is turned; the weapons fire along its forward direction.
    Ref<GameObject> rotationModel;
    /// Kept for the templates; nothing reads it.
    float rotationSpeed = 5;
    /// Layers the aiming ray may hit.
    LayerMask layerMask;
    /// The last aiming ray (world space).
    Ray _ray;
    /// Last pointer position, screen pixels (z 0).
    Vector3 _mousePosition{0};
    /// The movement joystick's handle, taken from the HUD registry on the first frame.
    Ref<GameObject> JoyStick;
    /// Kept for the templates; nothing reads it.
    Vector3 StickPosition{0};

    template <class V>
    void Reflect(V& v) {
        v.Field("rotationModel", rotationModel);
        v.Field("rotationSpeed", rotationSpeed).Range(0, 100000);
        v.Field("layerMask", layerMask);
        v.State("_mousePosition", _mousePosition);
        v.State("JoyStick", JoyStick);
        v.Field("StickPosition", StickPosition);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    virtual void HandleInput();
    virtual void RotateToDirection();

private:
    Ref<Character> _character;
    Ref<Camera> _camera;
};

}  // namespace arena::game
