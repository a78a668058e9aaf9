// Drops from the sky: with drops on, a buff pickup falls at 0, 20, 40 … s and a weapon pickup at
// 0, 30, 60 … s of game time, each 10 units above one of its drop points; off, nothing drops; an
// empty list of points drops nothing and the other kind goes on; paused time holds the drops.

#include "app/setup/Setup.h"
#include "engine/content/TemplateStore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/pickups/FallBuff.h"
#include "support/WorldTestContext.h"

#include <algorithm>
#include <set>

namespace arena::test {
namespace {

// Runs the drop timer on its own with stand-alone pickup templates and counts what has fallen by
// tag. SetUp takes no step, so a test can still change the lists or switches before the first drop
// at 0 s.
class FallBuffDrops : public WorldTestContext {
protected:
    game::FallBuff* drops = nullptr;
    std::vector<Vector3> points{{-11, 0, 9}, {12, 0, 1}, {2, 0, 13}};

    void SetUp() override {
        drops = Make("Drops")->AddComponent<game::FallBuff>();
        drops->Fall = true;
        drops->FallItem = Template("BuffPickup", "Item");
        drops->WeaponFallItem = Template("WeaponPickup", "Finish");
        for (const Vector3& p : points) {
            GameObject* g = Make("Point");
            g->transform().SetPosition(p);
            drops->BornPoint.emplace_back(g);
        }
        // A single weapon point leaves nothing to chance, so the weapon's landing column can be
        // checked exactly.
        drops->WeaponBornPoint = {drops->BornPoint[1]};
    }
    // The tag is set before the object becomes a template, so the copies carry it and Copies can
    // find them. The expected counts hold only drops, not the template itself.
    GameObject* Template(const char* name, const char* tag) {
        GameObject* t = world->CreateStaged(name);
        t->tag = tag;
        world->MakeTemplate(*t);
        return t;
    }
    static std::vector<GameObject*> Copies(const std::string& name) {
        return GameObject::FindGameObjectsWithTag(name == "BuffPickup" ? "Item" : "Finish");
    }
};

TEST_F(FallBuffDrops, BuffsFallEveryTwentySecondsAndWeaponsEveryThirtyAboveAPoint) {
    drops->fallTime = 5;  // scene values are overwritten once drops are on
    drops->WeaponFallTime = 5;
    struct Case {
        double at;
        std::size_t buffs, weapons;
    };
    // Both kinds drop at 0 s, then on their own intervals: by 40.1 s buffs fell at 0, 20 and 40
    // (3) and weapons at 0 and 30 (2). Had the 5 s scene values been kept, several buffs would
    // already lie there at 19.9 s.
    const Case cases[] = {{0.05, 1, 1}, {19.9, 1, 1}, {20.1, 2, 1}, {30.1, 2, 2},
                          {40.1, 3, 2}, {59.9, 3, 2}, {61.0, 4, 3}};
    double now = 0;
    for (const Case& c : cases) {
        // The table holds absolute times while RunFor takes a duration, so only the difference is
        // run, such as 19.85 s from the first case to the second.
        RunFor(c.at - now);
        now = c.at;
        SCOPED_TRACE(c.at);
        EXPECT_EQ(Copies("BuffPickup").size(), c.buffs);
        EXPECT_EQ(Copies("WeaponPickup").size(), c.weapons);
    }
    for (GameObject* buff : Copies("BuffPickup")) {
        // Taking the height off gives the drop point back: a copy at (12, 10, 1) becomes (12, 0,
        // 1). The exact comparison works because these bare templates have no body that would
        // fall.
        const Vector3 at = buff->transform().position() - Vector3(0, game::FallBuff::kDropHeight, 0);
        EXPECT_TRUE(std::find(points.begin(), points.end(), at) != points.end());
    }
    for (GameObject* weapon : Copies("WeaponPickup"))
        EXPECT_EQ(weapon->transform().position(), Vector3(12, 10, 1));
    EXPECT_GE(drops->RandomNamber, 0);
    EXPECT_LT(drops->RandomNamber, 3);
}

TEST_F(FallBuffDrops, EveryPointIsChosenSoonerOrLater) {
    // Drops at 0, 20 … 600 s make 31 buffs. With uniform, independent draws, the chance that one
    // of the three points is missed is about 1 in 100,000.
    RunFor(20 * 30 + 0.1);
    std::set<float> xs;
    // The three points differ in x, so distinct x values count distinct points.
    for (GameObject* buff : Copies("BuffPickup")) xs.insert(buff->transform().position().x);
    EXPECT_EQ(xs.size(), 3u) << "uniform among the points";
}

TEST_F(FallBuffDrops, WithDropsOffNothingEverFalls) {
    drops->Fall = false;
    RunFor(65);
    EXPECT_TRUE(Copies("BuffPickup").empty());
    EXPECT_TRUE(Copies("WeaponPickup").empty());
}

TEST_F(FallBuffDrops, NoPointsStopsThatKindOnlyAndSaysSo) {
    // Emptied before any time has run, so even the weapon drop at 0 s finds no point.
    drops->WeaponBornPoint.clear();
    LogCapture log;
    RunFor(21);
    EXPECT_TRUE(Copies("WeaponPickup").empty());
    EXPECT_EQ(Copies("BuffPickup").size(), 2u);
    EXPECT_TRUE(log.Contains("no drop point"));
}

TEST_F(FallBuffDrops, PausedTimeHoldsTheDrops) {
    // This step lets the drop at 0 s happen before time stops, hence one buff after the pause. The
    // 45 s that follow would otherwise bring the drops at 20 and 40 s.
    Step();
    Time::SetTimeScale(0);
    RunFor(45);
    EXPECT_EQ(Copies("BuffPickup").size(), 1u);
    Time::SetTimeScale(1);
    RunFor(20.1);
    EXPECT_EQ(Copies("BuffPickup").size(), 2u);
}

}  // namespace
}  // namespace arena::test

namespace arena::test {
namespace {

// The shipped buff pickup dropped from 10 units up falls onto the ground, lands and lies there.
class ShippedDrop : public WorldTestContext {
protected:
    void SetUp() override { app::SetupWorld(*world); }
};

TEST_F(ShippedDrop, ABuffPickupFallsAndLiesOnTheGround) {
    GameObject* ground = Make("Floor");
    ground->layer = LayerMask::NameToLayer("Ground");
    // A box one unit high centred at -0.5 has its top at y 0, the height at which the landed
    // pickup is expected.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->transform().localScale = {20, 1, 20};
    ground->AddComponent<BoxCollider>();
    GameObject& pickup = TemplateStore::Current().Get("BuffPickup");
    GameObject* copy = Instantiate(pickup, Vector3(2, game::FallBuff::kDropHeight, 3), math::Identity());
    RunFor(0.5);
    const float falling = copy->transform().position().y;
    // Free fall at 9.81 units/s² covers about 1.2 units in 0.5 s, so the pickup should be near
    // 8.8: clearly moving, yet far from the ground.
    EXPECT_LT(falling, 9.5f);
    EXPECT_GT(falling, 1.0f) << "still on its way down: the fall is seen";
    RunFor(4);
    EXPECT_NEAR(copy->transform().position().y, 0, 0.05f);
    EXPECT_NEAR(copy->transform().position().x, 2, 0.05f);
}

}  // namespace
}  // namespace arena::test
