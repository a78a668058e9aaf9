// The enemies' contact weapons: the spikes that hurt whatever is near every frame and go quiet
// when their figure dies (found by type through the health) and come back at resurrection; the
// oyster's bite of a third of 30 and its spit at what stands just out of reach. The sight line's
// length with and without something in front, and its switch.

#include "engine/physics/BoxCollider.h"
#include "game/weapons/CharacterCollisionWeapon.h"
#include "game/weapons/CharacterOysterWeapon.h"
#include "game/weapons/WeaponLaserSight.h"
#include "support/WeaponTestContext.h"

namespace arena::test {
namespace {

class ContactWeapons : public Weapons {
protected:
    static constexpr int kPlayerLayer = 8;
    /// An enemy figure at `feet` carrying a weapon of class W on its own object.
    template <class W>
    W* Armed(Vector3 feet, std::function<void(W&)> setUp = {}) {
        GameObject* g = world->CreateStaged("Enemy");
        g->layer = 10;
        g->transform().SetPosition(feet);
        auto* c = g->AddComponent<game::Character>();
        c->characterType = game::CharacterTypes::AI;
        g->AddComponent<CharacterController>()->center = {0, 1, 0};
        g->AddComponent<game::CharacterHealth>()->initialHealth = 10;
        auto* w = g->AddComponent<W>();
        w->bulletPrefab = bulletTemplate;
        w->damage = 2;
        if (setUp) setUp(*w);
        world->Awaken(*g);
        return w;
    }
    int PlayerHealth() const {
        return player->GetComponent<game::CharacterHealth>()->currentHealth;
    }
};

TEST_F(ContactWeapons, SpikesHurtEveryFrameWithinReachAndNothingBeyond) {
    auto* spikes = Armed<game::CharacterCollisionWeapon>({2, 0, 0}, [](auto& w) {
        w.attackRange = 2.5f;
        w.attackLayer = LayerMask::Of({kPlayerLayer});
    });
    Step(10);
    EXPECT_EQ(PlayerHealth(), 100 - 2 * 10) << "every frame, no cooldown";
    spikes->transform().SetPosition({8, 0.02f, 0});
    Step(10);
    EXPECT_EQ(PlayerHealth(), 80);
}

TEST_F(ContactWeapons, TheHealthSwitchesTheSpikesOffAtDeathAndOnAtResurrection) {
    auto* spikes = Armed<game::CharacterCollisionWeapon>(
        {2, 0, 0}, [](auto& w) { w.attackLayer = LayerMask::Of({kPlayerLayer}); });
    auto* health = spikes->GetComponent<game::CharacterHealth>();
    Step();
    health->OnDamage(10);
    EXPECT_FALSE(spikes->enabled());
    const int after = PlayerHealth();
    Step(5);
    EXPECT_EQ(PlayerHealth(), after) << "a dead figure hurts nobody";
    health->ResetComponent();
    EXPECT_TRUE(spikes->enabled());
}

TEST_F(ContactWeapons, TheOysterBitesForAThirdOfItsDamage) {
    // The class's own 30 (a bite of 10) and the shipped oyster's tuned 3 (a bite of 1): the
    // first frame leaves the template's damage as it is.
    for (const auto& [damage, bite] :
         {std::pair{game::CharacterOysterWeapon::kDamage, 10}, std::pair{3, 1}}) {
        SCOPED_TRACE(damage);
        auto* oyster = Armed<game::CharacterOysterWeapon>({0.9f, 0, 0}, [&](auto& w) {
            w.BeadattackLayer = LayerMask::Of({kPlayerLayer});
            w.BubbleattackLayer = LayerMask::Of({kPlayerLayer});
            w.damage = damage;
        });
        const int before = PlayerHealth();
        Step(3);
        EXPECT_EQ(oyster->damage, damage);
        EXPECT_EQ(PlayerHealth(), before - 3 * bite);
        EXPECT_EQ(Shots().size(), 0u) << "too close to be spat at";
        Destroy(&oyster->gameObject());
        Step();
    }
}

TEST_F(ContactWeapons, TheOysterSpitsAtWhatStandsJustOutOfReach) {
    auto* oyster = Armed<game::CharacterOysterWeapon>({0, 0, -2.8f}, [](auto& w) {
        w.BeadattackLayer = LayerMask::Of({kPlayerLayer});
        w.BubbleattackLayer = LayerMask::Of({kPlayerLayer});
        w.fireRate = 0.5f;
        w.firePosition = &w.transform();
    });
    RunFor(0.55);
    EXPECT_EQ(PlayerHealth(), 100) << "nothing within the bite";
    EXPECT_EQ(Named("Bullet(Clone)"), 1) << "one spit at its cadence";
    RunFor(0.25);
    EXPECT_EQ(Named("Bullet(Clone)"), 0) << "gone after 0.2 s";
    oyster->transform().SetPosition({0, 0.02f, -2.2f});  // within 2.5: neither bitten nor spat at
    RunFor(1);
    EXPECT_EQ(Named("Bullet(Clone)"), 0);
}

class Sight : public Weapons {
protected:
    game::WeaponLaserSight* sight = nullptr;
    void SetUp() override {
        Weapons::SetUp();
        GameObject* g = Make("Sight");
        g->transform().SetPosition({0, 1, 0});
        g->AddComponent<LineRenderer>();
        sight = g->AddComponent<game::WeaponLaserSight>();
        sight->laserMaxDistance = 30;
        sight->laserCollistionMask = LayerMask::Of({12});
    }
    float Length() const {
        auto points = sight->_lineRenderer->GetPositions();
        return points.size() == 2 ? math::Distance(points[0], points[1]) : -1;
    }
};

TEST_F(Sight, WithNothingInFrontTheLineIsItsFullLength) {
    Step();
    EXPECT_NEAR(Length(), 30, 1e-4f);
}

TEST_F(Sight, AWallInFrontEndsTheLineAndTheSwitchHidesIt) {
    GameObject* wall = Make("Wall");
    wall->layer = 12;
    wall->transform().SetPosition({0, 1, 5});
    wall->AddComponent<BoxCollider>()->size = {4, 4, 1};
    Step();
    EXPECT_NEAR(Length(), 4.5f, 1e-3f);
    sight->LaserActive(false);
    EXPECT_FALSE(sight->_lineRenderer->enabled());
}

}  // namespace
}  // namespace arena::test
