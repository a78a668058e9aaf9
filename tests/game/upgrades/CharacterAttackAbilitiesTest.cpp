// Abilities on an upgradable figure: each kind at each level of its table (damage cut to whole
// points, rate taken off and held at its floor, range, the freezing bullet installed and timed by
// the current level), an ability outside the list, and a list that names an ability twice.

#include "engine/physics/SphereCollider.h"
#include "game/ai/CharacterTowerAI.h"
#include "game/projectiles/FrozenProjectile.h"
#include "game/upgrades/CharacterAttackAbilities.h"
#include "game/upgrades/FrozenBulletAbility.h"
#include "game/upgrades/IncreasedDamageAbility.h"
#include "game/upgrades/IncreasedRangeAbility.h"
#include "game/upgrades/IncreasedRateAbility.h"
#include "game/weapons/CharacterWeapon.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

using namespace game;

// Builds an ability whose table has one level per value. Levels are numbered from 1 and the second
// figure is ten times the number, so {5, 7.9f} becomes {1, 10, 5} and {2, 20, 7.9f}.
template <class A>
std::shared_ptr<A> Ability(std::vector<float> values, const std::string& title = "能力") {
    auto a = std::make_shared<A>();
    a->title = title;
    for (std::size_t i = 0; i < values.size(); ++i)
        a->abilityLevel.push_back({int(i) + 1, 10 * (int(i) + 1), values[i]});
    return a;
}

/// A subclass of the freezing bullet: the ability times only the class itself.
class SlushProjectile : public FrozenProjectile {};

// A test calls Tower with the abilities it offers, raises them through UpgradeAbilityLevel, and
// reads the effect from the weapon, the brain or a bullet fired by Shot.
class Upgrades : public WorldTestContext {
protected:
    Character* tower = nullptr;
    CharacterWeapon* weapon = nullptr;
    CharacterAI* brain = nullptr;
    CharacterAttackAbilities* abilities = nullptr;
    GameObject* plainBullet = nullptr;
    GameObject* frozenBullet = nullptr;

    void SetUp() override {
        // Both bullets must exist before Tower runs, because it loads the weapon with the plain
        // one.
        plainBullet = Template<Projectile>("Bullet");
        frozenBullet = Template<FrozenProjectile>("FrozenBullet");
    }
    // The projectile component goes on while the object is only staged, before it is turned into a
    // template for the weapon to copy.
    template <class P>
    GameObject* Template(const std::string& name) {
        GameObject* g = world->CreateStaged(name);
        g->AddComponent<P>();
        world->MakeTemplate(*g);
        return g;
    }
    /// The tower with `list` offered (levels made at creation).
    void Tower(std::vector<std::shared_ptr<AbilityBase>> list) {
        GameObject* g = world->CreateStaged("Tower");
        tower = g->AddComponent<Character>();
        tower->characterType = CharacterTypes::AI;
        weapon = g->AddComponent<CharacterWeapon>();
        weapon->bulletPrefab = plainBullet;
        weapon->firePosition = &world->CreateStaged("Muzzle", &g->transform())->transform();
        brain = g->AddComponent<CharacterTowerAI>();
        abilities = g->AddComponent<CharacterAttackAbilities>();
        abilities->abillityList = std::move(list);
        world->Awaken(*g);
    }
    /// One shot of the tower's weapon, as its brain asks for one.
    Projectile* Shot() {
        // Waiting slightly longer than the current fire rate lets the weapon be ready again. The
        // rate is read at each call, so the wait follows the upgrades.
        RunFor(weapon->fireRate + 0.01);
        // Counting after the wait keeps bullets that vanish during it out of the comparison. If no
        // bullet was added, the result is null.
        std::size_t before = world->FindComponents<Projectile>().size();
        weapon->ShootStart();
        auto shots = world->FindComponents<Projectile>();
        return shots.size() > before ? shots.back() : nullptr;
    }
};

TEST_F(Upgrades, EachKindAtEachLevel) {
    auto damage = Ability<IncreasedDamageAbility>({5, 7.9f});
    auto rate = Ability<IncreasedRateAbility>({0.02f, 0.03f});
    auto range = Ability<IncreasedRangeAbility>({2, 3.5f});
    Tower({damage, rate, range});
    // The rows build on each other on one tower. Damage goes 10 + 5 = 15, then + 7.9 = 22.9, cut
    // to 22. The rate goes 0.15 - 0.02 = 0.13, then - 0.03 = 0.10, and the reach 10 + 2 + 3.5 =
    // 15.5. This local Step hides the fixture's Step inside the test.
    struct Step {
        std::shared_ptr<AbilityBase> ability;
        int damage;
        float fireRate, reach;
    } steps[] = {
        {damage, 15, 0.15f, 10}, {damage, 22, 0.15f, 10}, {rate, 22, 0.13f, 10},
        {rate, 22, 0.10f, 10},   {range, 22, 0.10f, 12},  {range, 22, 0.10f, 15.5f},
    };
    for (const Step& s : steps) {
        abilities->UpgradeAbilityLevel(s.ability);
        // All three values are checked after each upgrade, so an ability that touches another
        // one's value shows up too.
        EXPECT_EQ(weapon->damage, s.damage);
        EXPECT_NEAR(weapon->fireRate, s.fireRate, 1e-6f);
        EXPECT_FLOAT_EQ(brain->minimumDistance, s.reach);
    }
    EXPECT_EQ(abilities->GetAbilityLevel(damage), 2);
    EXPECT_EQ(abilities->GetAbilityLevel(range), 2);
    abilities->UpgradeAbilityLevel(damage);  // past the table: counted, adds nothing
    EXPECT_EQ(weapon->damage, 22);
}

TEST_F(Upgrades, TheFireRateStopsAtItsFloorAndSaysSo) {
    // From 0.15, two cuts of 0.1 would give -0.05. The first one already ends at the floor, and
    // the second must stay there.
    auto rate = Ability<IncreasedRateAbility>({0.1f, 0.1f}, "射速");
    Tower({rate});
    // The capture starts after the tower is made, so the message has to come from the upgrade
    // itself.
    LogCapture log;
    abilities->UpgradeAbilityLevel(rate);
    EXPECT_NEAR(weapon->fireRate, IncreasedRateAbility::kFireRateFloor, 1e-6f);
    EXPECT_TRUE(log.Contains("射速")) << "the floor is logged";
    abilities->UpgradeAbilityLevel(rate);
    EXPECT_NEAR(weapon->fireRate, IncreasedRateAbility::kFireRateFloor, 1e-6f);
    EXPECT_GT(weapon->fireRate, 0);
}

TEST_F(Upgrades, TheFreezingBulletIsInstalledAtTheFirstLevelAndTimedByTheCurrentOne) {
    // These values are freezing times that replace one another: the third level freezes for 2.5 s,
    // not for the sum of 5. The bullet template stays the same throughout, so just the time on new
    // shots changes.
    auto frost = Ability<FrozenBulletAbility>({1, 1.5f, 2.5f});
    frost->bulletPrefab = frozenBullet;
    Tower({frost});
    EXPECT_EQ(dynamic_cast<FrozenProjectile*>(Shot()), nullptr) << "nothing bought yet";
    for (float expected : {1.0f, 1.5f, 2.5f}) {
        abilities->UpgradeAbilityLevel(frost);
        EXPECT_EQ(weapon->bulletPrefab.Get(), frozenBullet);
        // The weapon holds the ability along with the bullet, and new shots must carry the time of
        // the level reached by then.
        EXPECT_EQ(weapon->bulletAbility, frost);
        auto* shot = dynamic_cast<FrozenProjectile*>(Shot());
        ASSERT_NE(shot, nullptr);
        EXPECT_FLOAT_EQ(shot->frozenTime, expected);
    }
}

// With a table of one level there is no later upgrade to make up for a missed installation, so the
// first must both install the bullet and set its time.
TEST_F(Upgrades, ASingleLevelFreezingBulletStillInstalls) {
    auto frost = Ability<FrozenBulletAbility>({2});
    frost->bulletPrefab = frozenBullet;
    Tower({frost});
    abilities->UpgradeAbilityLevel(frost);
    auto* shot = dynamic_cast<FrozenProjectile*>(Shot());
    ASSERT_NE(shot, nullptr) << "a level was sold: it must freeze";
    EXPECT_FLOAT_EQ(shot->frozenTime, 2);
}

TEST_F(Upgrades, OnlyTheFreezingBulletClassItselfIsTimed) {
    auto frost = Ability<FrozenBulletAbility>({3});
    // Slush derives from FrozenProjectile, so a cast to that class would accept it. The timing
    // needs an exact class match: the bullet is still installed and fired, but its frozenTime
    // stays 0.
    frost->bulletPrefab = Template<SlushProjectile>("Slush");
    Tower({frost});
    abilities->UpgradeAbilityLevel(frost);
    auto* shot = dynamic_cast<SlushProjectile*>(Shot());
    ASSERT_NE(shot, nullptr);
    EXPECT_FLOAT_EQ(shot->frozenTime, 0) << "a subclass is left alone";
}

TEST_F(Upgrades, AnAbilityOutsideTheListIsWarnedAboutAndChangesNothing) {
    auto damage = Ability<IncreasedDamageAbility>({5});
    // The second ability has the same class and value as the listed one. Lookup goes by the object
    // itself, so a match by kind would wrongly raise the damage to 15.
    auto other = Ability<IncreasedDamageAbility>({5}, "外來");
    Tower({damage});
    LogCapture log;
    // -1 means not in the list, while a listed ability that has not been bought yet is at level 0.
    EXPECT_EQ(abilities->GetAbilityLevel(other), -1);
    EXPECT_TRUE(log.Contains("外來 is not found!"));
    abilities->UpgradeAbilityLevel(other);
    EXPECT_EQ(weapon->damage, 10);
    EXPECT_EQ(abilities->GetAbilityLevel(damage), 0);
}

TEST_F(Upgrades, AnUpgradeIsLoggedWithFigureTitleAndLevel) {
    auto damage = Ability<IncreasedDamageAbility>({5}, "火力");
    Tower({damage});
    LogCapture log;
    abilities->UpgradeAbilityLevel(damage);
    // The level is logged after it has been raised, so the first upgrade from 0 reports 1.
    EXPECT_TRUE(log.Contains("Tower upgrade 火力 ability! Now level : 1"));
}

TEST_F(Upgrades, AListNamingAnAbilityTwiceIsRefused) {
    auto damage = Ability<IncreasedDamageAbility>({5});
    // The report names the ability by its name field, not by its title, so the test sets one to
    // look for.
    damage->name = "Damage";
    Tower({damage, Ability<IncreasedRateAbility>({0.01f}), damage});
    std::vector<std::string> problems;
    abilities->CheckLoadedData(problems);
    ASSERT_EQ(problems.size(), 1u);
    // Positions count from 0 and the report points at the repeat, not at the first mention. The
    // different ability in between causes no second problem.
    EXPECT_NE(problems[0].find("abillityList[2]"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("Damage"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace arena::test
