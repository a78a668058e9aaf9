/*
 * Checks the camera-facing triangles SpriteBatch builds for particles and lines by reading its
 * vertex lists, with nothing drawn. Each case fills a component, calls the fixture's Build with a
 * fixed camera and counts six vertices to a quad.
 */
#include "app/render/SpriteBatch.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/WorldTestContext.h"

namespace arena::app {
namespace {

class Sprites : public test::WorldTestContext {
protected:
    SpriteBatch batch;
    // A camera at -Z looking along +Z: right is +X, up is +Y.
    void Build() { batch.Build({0, 0, -10}, {1, 0, 0}, {0, 1, 0}); }
};

TEST_F(Sprites, EachParticleIsACameraFacingQuadOfItsSize) {
    auto* p = Make("Sparks")->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->startSpeed = 0;
    p->startSize = 2;
    p->shapeRadius = 0;
    p->Emit(3);
    Build();
    // Three particles at six vertices each; vertices 0 and 2 are opposite corners of the first
    // quad.
    ASSERT_EQ(batch.particles.size(), 18u);
    Vector3 lo = batch.particles[0].position, hi = batch.particles[2].position;
    EXPECT_EQ(hi - lo, Vector3(2, 2, 0));
}

TEST_F(Sprites, ALineOfThreePointsIsTwoRibbonSegmentsFacingTheCamera) {
    auto* line = Make("Laser")->AddComponent<LineRenderer>();
    std::vector<Vector3> points{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}};
    line->SetPositions(points);
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 1};
    Build();
    ASSERT_EQ(batch.lines.size(), 12u);
    EXPECT_NEAR(std::abs(batch.lines[0].position.y), 0.25f, 1e-5f)
        << "the ribbon widens across the view, not along the view direction";
    EXPECT_EQ(batch.lines[0].color, Vector4(1, 0, 0, 1));
    // The list ends on a vertex at the start of the second segment, the middle point, where red
    // and blue are mixed half and half.
    EXPECT_EQ(batch.lines.back().color, Vector4(0.5f, 0, 0.5f, 1));
}

TEST_F(Sprites, ALineSeenEndOnOrWithOnePointDrawsNothing) {
    auto* line = Make("Laser")->AddComponent<LineRenderer>();
    // Runs along the view direction, which leaves no sideways direction to widen the ribbon in.
    std::vector<Vector3> endOn{{0, 0, -5}, {0, 0, 5}};
    line->SetPositions(endOn);
    Build();
    EXPECT_TRUE(batch.lines.empty());
    line->SetPositionCount(1);
    Build();
    EXPECT_TRUE(batch.lines.empty());
}

}  // namespace
}  // namespace arena::app
