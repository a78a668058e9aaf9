/*
 * Checks how a LineRenderer stores its points and turns them into world positions and widths. Each
 * test gets a new line on its own object. The line is sized first and its points are then set by
 * index, because setting a point never makes the line longer.
 */
#include "engine/render/LineRenderer.h"

#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

class Line : public WorldTestContext {
protected:
    LineRenderer* line = Make("Laser")->AddComponent<LineRenderer>();
};

TEST_F(Line, PointsBySetAndGet) {
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 1, 0});
    line->SetPosition(1, {0, 1, 50});
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 1, 50));
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), Vector3(0)) << "new points start at the origin";
    // Shrinking cuts from the end, so the first point keeps its value.
    line->SetPositionCount(1);
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{0, 1, 0}}));
    line->SetPositionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);
    const Vector3 pts[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    line->SetPositions(pts);
    EXPECT_EQ(line->positionCount(), 3);
}

TEST_F(Line, IndicesOutsideTheLineAreRefused) {
    LogCapture log;
    line->SetPositionCount(2);
    // With two points the valid indices are 0 and 1, so 2 is the first one past the end.
    for (int bad : {-1, 2, 100}) {
        line->SetPosition(bad, {9, 9, 9});
        EXPECT_EQ(line->GetPosition(bad), Vector3(0));
    }
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vector3(0));
    EXPECT_TRUE(log.Contains("outside the 2 points"));
}

TEST_F(Line, LocalPointsMoveWithTheObject) {
    line->SetPositionCount(2);
    line->SetPosition(1, {0, 0, 1});
    line->transform().SetPosition({5, 0, 0});
    EXPECT_EQ(line->WorldPositions()[1], Vector3(0, 0, 1)) << "world-space points stay";
    // The stored points stay as they are; only their meaning changes. Local (0, 0, 1) on an object
    // at x = 5 gives (5, 0, 1).
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPositions()[1], Vector3(5, 0, 1));
    line->startWidth = 0.2f;
    line->endWidth = 0;
    // Width runs linearly from start to end: halfway between 0.2 and 0 is 0.1.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.1f);
}

}  // namespace
}  // namespace arena::test
