// On a desktop the held left mouse button keeps firing; a finger works the attack stick as on a
// phone. The stick's one-button mode follows the pointer last used.

#include "app/input/DeviceInput.h"
#include "app/input/PointerAttackMode.h"
#include "engine/ui/Image.h"
#include "engine/ui/VariableJoystick.h"
#include "game/characters/AtkBtn.h"
#include "game/weapons/CharacterWeapon.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

using game::AtkBtn;

class AttackMode : public WorldTestContext {
protected:
    AtkBtn* stick = Make("Handle")->AddComponent<AtkBtn>();
    app::PointerAttackMode mode;
    void SetUp() override { game::CharacterWeapon::_atkBtn = stick; }

    static SDL_Event Finger() {
        SDL_Event e{};
        e.type = SDL_FINGERDOWN;
        return e;
    }
    static SDL_Event Click() {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        return e;
    }
};

TEST_F(AttackMode, AHeldMouseButtonIsNotTakenBackByTheRestingStick) {
    Step();  // the stick takes its rest place
    mode.Apply(true);
    AtkBtn::IfShoot = true;  // the left button went down
    Step(10);
    EXPECT_TRUE(AtkBtn::IfShoot.get()) << "still held: the weapon keeps firing";
    mode.Apply(false);  // a finger: the resting stick clears the attack, as on a phone
    Step();
    EXPECT_FALSE(AtkBtn::IfShoot.get());
}

TEST_F(AttackMode, FollowsThePointerLastUsedAndKeepsTheTemplatesChoice) {
    app::DeviceInput devices;
    InputState state;
    EXPECT_TRUE(devices.pointsWithMouse()) << "a desktop starts with the mouse";
    devices.Apply(Finger(), state, 800, 600);
    EXPECT_FALSE(devices.pointsWithMouse());
    devices.Apply(Click(), state, 800, 600);
    EXPECT_TRUE(devices.pointsWithMouse());

    stick->OneButton = true;  // a one-button layout stays one-button under a finger
    AtkBtn* other = Make("Other")->AddComponent<AtkBtn>();
    other->OneButton = true;
    game::CharacterWeapon::_atkBtn = other;
    mode.Apply(false);
    EXPECT_TRUE(other->OneButton);
}

TEST_F(AttackMode, TheStickShowsOnlyToAFinger) {
    GameObject* pad = Make("AtkBn_Right(Clone)");
    pad->AddComponent<VariableJoystick>();
    auto* ring = pad->AddComponent<Image>();
    GameObject* handle = Make("Handle", &pad->transform());
    auto* knob = handle->AddComponent<Image>();
    game::CharacterWeapon::_atkBtn = handle->AddComponent<AtkBtn>();
    app::DeviceInput devices;
    InputState state;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    for (auto [event, shown] : {std::pair{Finger(), true}, std::pair{key, false},
                                std::pair{Finger(), true}, std::pair{Click(), false}}) {
        devices.Apply(event, state, 800, 600);
        mode.Apply(devices.pointsWithMouse());
        EXPECT_EQ(ring->enabled(), shown);
        EXPECT_EQ(knob->enabled(), shown) << "the whole stick, knob and all";
    }
}

}  // namespace
}  // namespace arena::test
