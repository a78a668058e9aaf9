#pragma once
// Ground and figures for the movement tests: a flat ground box whose top is at y = 0, a player
// figure (Character, CharacterController, CharacterHealth and a mover) standing on it, and an
// on-screen movement stick that a finger can hold.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/VariableJoystick.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterMovement.h"
#include "game/health/CharacterHealth.h"
#include "support/UiTestContext.h"

namespace arena::test {

class MovementTestContext : public UiTestContext {
protected:
    static constexpr int kGroundLayer = 11;

    /// A box of ground on `layer` whose top is at y = 0, centred at (x, z).
    GameObject* Ground(Vector3 centre, Vector3 size, int layer = kGroundLayer) {
        GameObject* g = Make("Ground");
        g->layer = layer;
        g->transform().SetPosition({centre.x, -size.y / 2, centre.z});
        g->AddComponent<BoxCollider>()->size = size;
        return g;
    }

    /// A standing figure whose capsule bottom is at `feet`, steered by a mover of type M.
    template <class M = game::CharacterMovement>
    M* Figure(Vector3 feet = {0, 0, 0}, game::CharacterTypes type = game::CharacterTypes::Player) {
        GameObject* g = world->CreateStaged("Hero");
        g->layer = 8;
        g->transform().SetPosition(feet + Vector3{0, 0.02f, 0});
        auto* c = g->AddComponent<game::Character>();
        c->characterType = type;
        c->characterState = game::CharacterConditions::ControlledMovement;
        // The transform sits at the feet, as on the game's figures: the ground probes start there.
        g->AddComponent<CharacterController>()->center = {0, 1, 0};
        g->AddComponent<game::CharacterHealth>()->initialHealth = 100;
        auto* m = g->AddComponent<M>();
        m->groundLayer = LayerMask::Of({kGroundLayer});
        world->Awaken(*g);
        return m;
    }

    /// A movement stick left of the middle, background radius 50 pixels.
    VariableJoystick* Stick() {
        auto* stick = MakeWidget<VariableJoystick>("JoyStick", {-300, 0}, {400, 400});
        RectTransform* bg = MakeRect("Background", {0, 0}, {100, 100}, &stick->gameObject());
        bg->gameObject().AddComponent<Image>()->raycastTarget = false;
        stick->background = bg;
        return stick;
    }
    static constexpr Vector2 kStickCentre{340, 360};

    /// Finger 0 holds the stick at `offset` pixels from its middle (two frames).
    void HoldStick(Vector2 offset) {
        script.At(0, [](InputState& s) { s.Touch(0, kStickCentre); });
        script.At(1, [offset](InputState& s) { s.Touch(0, kStickCentre + offset); });
        RunScript();
    }

    static game::Character& CharacterOf(Component* c) {
        return *c->GetComponent<game::Character>();
    }
    static Vector3 Horizontal(Vector3 v) { return {v.x, 0, v.z}; }
};

}  // namespace arena::test
