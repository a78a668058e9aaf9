// The weapon exchange under the player's weapon holder.

#include "support/RunTestContext.h"

namespace arena::test {
namespace {

class WeaponExchange : public RunTestContext {
protected:
    void SetUp() override {
        BuildLevel();
        Step(2);
    }
};

TEST_F(WeaponExchange, ReplacesTheHeldWeaponKeepingTheTemplatesLocalPose) {
    GameObject* rifle = world->CreateStaged("Rifle");
    // A pose other than zero, so the test can tell a kept local position from one reset by
    // attaching the weapon to the holder.
    rifle->transform().localPosition = {0.1f, 0.2f, 0.3f};
    world->MakeTemplate(*rifle);
    auto* change = Make("RifleEntry")->AddComponent<game::ModelPartChange>();
    change->WeaponType = rifle;
    change->ChangeWeapon();
    // The count below is taken after a step, when the old weapon must be gone and the new clone is
    // the only child.
    Step();
    ASSERT_EQ(player()->weapon_position->transform().childCount(), 1);
    GameObject* held = player()->HeldWeapon();
    EXPECT_EQ(held->name, "Rifle(Clone)");
    EXPECT_EQ(held->transform().localPosition, Vector3(0.1f, 0.2f, 0.3f));
}

}  // namespace
}  // namespace arena::test
