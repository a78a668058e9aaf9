// The pilot's eye for the ground: firm ground, beach, water, walls and the edge, on the way to
// a place a step ahead as well as at the place itself.

#include "app/autoplay/FootingProbe.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/newCharacterMovement.h"
#include "support/MovementTestContext.h"

namespace arena::test {
namespace {

using app::Footing;
using app::GroundLayers;

// Each kind of ground gets its own layer, so a single physics query can tell them apart by mask.
constexpr int kBeach = 17, kPool = 18, kWall = 12;

struct FootingCase {
    const char* name;
    Vector3 from, to;
    Footing expected;
};

class Footings : public MovementTestContext, public ::testing::WithParamInterface<FootingCase> {
protected:
    // The masks stand in the order solid, slow, hazard, walls. Beach and pool are in the solid
    // mask as well as in their own, so a place over the pool counts as ground and still has to
    // come out as Hazard.
    GroundLayers layers{LayerMask::Of({kGroundLayer, kBeach, kPool}), LayerMask::Of({kBeach}),
                        LayerMask::Of({kPool}), LayerMask::Of({kWall})};

    static void Raise(GameObject* g) {
        g->transform().SetPosition(g->transform().position() + Vector3{0, 0.02f, 0});
    }
    // The strips of beach and pool overlap the big slab, so a probe there meets two layers at once
    // and must report the worse one.
    void SetUp() override {
        Ground({0, 0, 0}, {20, 1, 20});             // x and z from -10 to 10
        Ground({5, 0, 5}, {4, 0.2f, 4}, kPool);     // x and z from 3 to 7
        Ground({-5, 0, 0}, {4, 0.2f, 20}, kBeach);  // x from -7 to -3
        GameObject* wall = Make("Wall");
        wall->layer = kWall;
        // Centred at 0.5 with height 1 it stands on y = 0, and it fills z from -6 to -4.
        wall->transform().SetPosition({0, 0.5f, -5});  // a crate, 1 high
        wall->AddComponent<BoxCollider>()->size = {2, 1, 2};
        // The wall was moved after it was made, so the physics scene has to take over the
        // transforms before the first probe.
        Step();
        Physics::SyncTransforms();
    }
};

TEST_P(Footings, TellTheWayAhead) {
    const FootingCase& c = GetParam();
    EXPECT_EQ(app::ProbeFooting(layers, c.from, c.to), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pilot, Footings,
    ::testing::Values(FootingCase{"FirmGround", {0, 0, 0}, {2, 0, 0}, Footing::Solid},
                      FootingCase{"StandingStill", {0, 0, 0}, {0, 0, 0}, Footing::Solid},
                      FootingCase{"IntoThePool", {2, 0, 4}, {4, 0, 4}, Footing::Hazard},
                      FootingCase{
                          "PastThePoolsCorner", {2, 0, 5.5f}, {4.5f, 0, 8}, Footing::Hazard},
                      FootingCase{"PastThePoolWide", {1, 0, 6}, {3, 0, 9}, Footing::Solid},
                      FootingCase{"OntoTheBeach", {-2, 0, 0}, {-4, 0, 0}, Footing::Slow},
                      FootingCase{"OverTheEdge", {9, 0, 0}, {11, 0, 0}, Footing::Edge},
                      FootingCase{"IntoACrate", {0, 0, -3}, {0, 0, -5}, Footing::Blocked}),
    [](const auto& info) { return info.param.name; });

// Solid takes in the beach although groundLayer here lacks it, and ocean and poison merge into one
// hazard mask. Layer 19 is not added to solid.
TEST_F(MovementTestContext, TheGroundLayersAreTheFiguresOwn) {
    auto* mover = Figure<game::newCharacterMovement>();
    mover->groundLayer = LayerMask::Of({kGroundLayer, kPool});
    mover->beachLayer = LayerMask::Of({kBeach});
    mover->OceanLayer = LayerMask::Of({19});
    mover->PoisonLayer = LayerMask::Of({kPool});
    const GroundLayers layers = GroundLayers::Of(CharacterOf(mover));
    EXPECT_EQ(layers.solid, LayerMask::Of({kGroundLayer, kPool, kBeach}));
    EXPECT_EQ(layers.slow, LayerMask::Of({kBeach}));
    EXPECT_EQ(layers.hazard, LayerMask::Of({19, kPool}));
}

}  // namespace
}  // namespace arena::test
