#pragma once
// UIManager: the registry of HUD widgets that gameplay components look up (the joystick, the buff
// panels, the health icon, the main camera). It registers on its first frame, not at creation,
// and the last one to do so wins.

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VariableJoystick.h"

namespace arena::game {

/// Widgets of the HUD, read directly by their users.
class UIManager : public Component {
public:
    /// The registry in use; set on each one's first frame.
    static inline ClassWide<Ref<UIManager>> uIManager;

    /// The heads-up display root.
    Ref<GameObject> HUD;
    /// The buff choice panel.
    Ref<GameObject> BuffInterface;
    /// The weapon swap panel.
    Ref<GameObject> WeaponBuffInterface;
    /// The equipment panel (it holds the pause while it is up).
    Ref<GameObject> EquipmentInterface;
    /// The on-screen movement joystick.
    Ref<VariableJoystick> JoyStick;
    /// The joystick's handle.
    Ref<GameObject> Handle;
    /// The attack button.
    Ref<GameObject> Atkbtn;
    /// Aiming marks.
    Ref<GameObject> AimBG;
    Ref<GameObject> Aim;
    /// The HUD canvas.
    Ref<Canvas> GameCancas;
    /// The camera of the HUD.
    Ref<Camera> UIcamera;
    /// The shot counter display.
    Ref<GameObject> ShootAcount;
    /// The weapon icon.
    Ref<GameObject> HandgunImage;
    /// Background and foreground images of the health icon.
    Ref<Image> HealthBG;
    Ref<Image> Health;
    /// The main camera, carrying the FollowTarget.
    Ref<GameObject> MainCamera;
    /// The parts of the shot counter display the weapons write to: the weapon's picture, the
    /// "{0} / {1}" count and the fill that shows what is left of a charge.
    Ref<Image> ShootAcountPicture;
    Ref<Text> ShootAcountCount;
    Ref<Image> ShootAcountFill;

    template <class V>
    void Reflect(V& v) {
        v.Field("HUD", HUD);
        v.Field("BuffInterface", BuffInterface);
        v.Field("WeaponBuffInterface", WeaponBuffInterface);
        v.Field("EquipmentInterface", EquipmentInterface);
        v.Field("JoyStick", JoyStick);
        v.Field("Handle", Handle);
        v.Field("Atkbtn", Atkbtn);
        v.Field("AimBG", AimBG);
        v.Field("Aim", Aim);
        v.Field("GameCancas", GameCancas);
        v.Field("UIcamera", UIcamera);
        v.Field("ShootAcount", ShootAcount);
        v.Field("HandgunImage", HandgunImage);
        v.Field("HealthBG", HealthBG);
        v.Field("Health", Health);
        v.Field("MainCamera", MainCamera);
        v.Field("ShootAcountPicture", ShootAcountPicture);
        v.Field("ShootAcountCount", ShootAcountCount);
        v.Field("ShootAcountFill", ShootAcountFill);
    }

    void Start() override { uIManager = Ref<UIManager>(this); }
};

}  // namespace arena::game
