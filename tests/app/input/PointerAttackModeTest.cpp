// On a desktop the held left mouse button keeps firing; a finger works the attack stick as on a
// phone. The stick's one-button mode follows the pointer last used.

#include "app/input/DeviceInput.h"
#include "app/input/PointerAttackMode.h"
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

}  // namespace
}  // namespace arena::test
