// The laser gun: its beam is out exactly while the attack is held, carries the weapon's damage,
// pushes every frame; its stock goes one at the press and one every 0.15 s. One drain per laser:
// the beam and the weapon both ask for it, and a quick release and press neither doubles it nor
// leaves a beam that costs nothing.

#include "engine/physics/BoxCollider.h"
#include "game/projectiles/LaserProjectile.h"
#include "game/weapons/Laser.h"
#include "support/WeaponTestContext.h"

namespace arena::test {
namespace {

class LaserGun : public Weapons {
protected:
    game::Laser* laser = nullptr;
    GameObject* beam = nullptr;

    void Arm(int stock = 100) {
        laser = Member<game::Laser>(0.5f, stock, "", [&](game::Laser& l) {
            beam = world->CreateStaged("Beam", &l.transform());
            beam->SetActive(false);
            beam->AddComponent<BoxCollider>()->isTrigger = true;
            beam->AddComponent<Rigidbody>()->isKinematic = true;
            beam->AddComponent<game::LaserProjectile>()->laser = &l.gameObject();
            l.LaserAtk = beam;
        });
        laser->damage = 6;
        Step();
    }
    void Release() {
        Transform& handle = CharacterWeapon::_atkBtn->transform();
        handle.localPosition = {0, 0, 0};
        handle.SetPosition(handle.position());
    }
    float Pushed() const {
        return player->GetComponent<game::CharacterMovement>()->_impactVector.z;
    }
};

TEST_F(LaserGun, TheBeamIsOutWhileTheAttackIsHeldWithTheWeaponsDamage) {
    Arm();
    EXPECT_FALSE(beam->activeSelf());
    HoldAttack();
    RunFor(0.05);
    EXPECT_TRUE(beam->activeSelf());
    EXPECT_EQ(beam->GetComponent<game::LaserProjectile>()->_damage, 6);
    EXPECT_LT(Pushed(), -2) << "pushed every frame, many frames' worth";
    AtkBtn::IfShoot = false;
    CharacterWeapon::_atkBtn->SetEnabled(false);  // the stick would set it again
    Step();
    EXPECT_FALSE(beam->activeSelf());
}

TEST_F(LaserGun, TheBeamShinesWhateverThePlayersCondition) {
    Arm();
    player->characterState = CharacterConditions::Dashing;
    HoldAttack();
    Step(2);
    EXPECT_TRUE(beam->activeSelf());
}

TEST_F(LaserGun, TheStockGoesOneAtThePressAndOneEveryDrainPeriod) {
    Arm();
    HoldAttack();
    RunFor(0.5);  // drains at about 0, 0.15, 0.30, 0.45
    EXPECT_EQ(laser->BulletAcount, 96) << "one drain, though the beam and the weapon both start it";
    EXPECT_TRUE(laser->Draining());
}

TEST_F(LaserGun, AQuickReleaseAndPressKeepsOneDrain) {
    Arm();
    HoldAttack();
    RunFor(0.05);
    CharacterWeapon::_atkBtn->SetEnabled(false);
    AtkBtn::IfShoot = false;
    Step();  // beam hidden, the drain still waiting out its 0.15 s
    EXPECT_FALSE(beam->activeSelf());
    AtkBtn::IfShoot = true;
    Step();  // shown again: the beam asks for a drain, one is running
    RunFor(0.42);
    EXPECT_EQ(laser->BulletAcount, 96) << "not two drains side by side";
}

TEST_F(LaserGun, ADrainThatFoundTheAttackReleasedDoesNotLeaveTheBeamFree) {
    Arm();
    laser->StartBulletLoss();  // bound to the press, called before the stick moved: ends at once
    Step();
    EXPECT_FALSE(laser->Draining());
    HoldAttack();
    RunFor(0.2);
    EXPECT_TRUE(laser->Draining());
    EXPECT_LT(laser->BulletAcount, 100);
}

TEST_F(LaserGun, AnEmptyLaserLeavesTheHandgun) {
    Arm(2);
    Ref<game::Laser> held = laser;
    HoldAttack();
    RunFor(0.3);
    EXPECT_FALSE(held);
    EXPECT_EQ(player->HeldWeapon()->name, "Handgun(Clone)");
}

}  // namespace
}  // namespace arena::test
