/*
 * Checks where the layout puts rectangles on the screen: canvas scaling, anchors and pivots,
 * nesting, and conversion between screen, local and world points. Tests set layout fields and then
 * run a frame, whose layout pass applies them, or read through a call that syncs on demand.
 * Changes flow both ways, since moving a transform directly also updates the anchored position.
 * Unless a test resizes it, the screen is 1280 by 720 with its middle at (640, 360) and y pointing
 * up.
 */
#include "engine/core/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/UiTestContext.h"

namespace arena::test {
namespace {

using Layout = UiTestContext;

void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// match chooses the axis that sets the scale: 0 follows the width, 1 the height, and values
// between blend the two.
struct ScaleCase {
    const char* name;
    int width, height;
    float match;
    float scale;
};

class CanvasScaling : public UiTestContext, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, ScalesTheReferenceResolutionToTheScreen) {
    const ScaleCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    canvas->matchWidthOrHeight = c.match;
    Step();
    EXPECT_NEAR(canvas->effectiveScaleFactor(), c.scale, 1e-5f);
    // The canvas rectangle is in canvas units, so multiplying by the scale has to give back the
    // screen's size in pixels.
    Rect r = canvas->GetComponent<RectTransform>()->rect();
    EXPECT_NEAR(r.width * c.scale, float(c.width), 1e-2f);
    EXPECT_NEAR(r.height * c.scale, float(c.height), 1e-2f);
    // The lower-left corner of the canvas is the lower-left pixel of the screen.
    Vector3 corner = canvas->GetComponent<RectTransform>()->GetWorldCorners()[0];
    ExpectNear({corner.x, corner.y}, {0, 0}, "corner");
}

// Against the 1280 by 720 reference, 1920 / 1280 gives 1.5. The blended case has a width ratio of
// 2 and a height ratio of 0.5, and must come out as 1, their geometric mean; a plain average would
// give 1.25.
INSTANTIATE_TEST_SUITE_P(Canvas, CanvasScaling,
                         ::testing::Values(ScaleCase{"Reference", 1280, 720, 0, 1},
                                           ScaleCase{"FullHdByWidth", 1920, 1080, 0, 1.5f},
                                           ScaleCase{"WideByWidth", 2560, 720, 0, 2},
                                           ScaleCase{"WideByHeight", 2560, 720, 1, 1},
                                           ScaleCase{"WideAndShortBlended", 2560, 360, 0.5f, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Layout, AnchoredWidgetsSitAtTheirScreenPixels) {
    RectTransform* r = MakeRect("Panel", {100, -50}, {200, 80});
    Step();
    ExpectNear(Vector2(r->transform().position()), kMiddle + Vector2(100, -50),
               "world position is the pixel");
    RectTransform* corner = MakeRect("Corner", {10, 10}, {20, 20});
    // With anchors and pivot all at the lower left, the offset (10, 10) is directly the pixel
    // where the rectangle's corner sits.
    corner->anchorMin = corner->anchorMax = {0, 0};
    corner->pivot = {0, 0};
    Step();
    ExpectNear(Vector2(corner->transform().position()), {10, 10}, "anchored to the lower left");
}

TEST_F(Layout, StretchedWidgetFollowsAResizeAndKeepsItsAnchoredPosition) {
    RectTransform* bar = MakeRect("Bar", {0, 20}, {-40, 30});
    bar->anchorMin = {0, 0};
    bar->anchorMax = {1, 0};
    bar->pivot = {0.5f, 0};
    Step();
    // On a stretched axis the size is added to the span between the anchors: 1280 - 40 = 1240.
    EXPECT_FLOAT_EQ(bar->rect().width, 1240);
    Screen::SetSize(1920,
                    720);  // wider: the canvas keeps 720 units of height only when matching height
    // Matching the height keeps the scale at 720 / 720 = 1, so the canvas grows to 1920 units and
    // the bar to 1920 - 40 = 1880. Matching the width would scale by 1.5 and leave the bar at 1240
    // units.
    canvas->matchWidthOrHeight = 1;
    Step();
    EXPECT_FLOAT_EQ(bar->rect().width, 1880);
    EXPECT_EQ(bar->anchoredPosition, Vector2(0, 20));
    ExpectNear(Vector2(bar->transform().position()), {960, 20}, "middle of the bottom edge");
}

TEST_F(Layout, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* r = MakeRect("Aim", {0, 0}, {10, 10});
    Step();
    r->transform().localPosition = {30, 40, 0};
    EXPECT_EQ(r->rect().size(), Vector2(10, 10));  // reading the layout takes the move over
    EXPECT_EQ(r->anchoredPosition, Vector2(30, 40));
    r->transform().SetPosition({700, 100, 0});
    // The next line reads a plain field, which does not sync by itself, so the move has to be
    // taken over first. World (700, 100) less the middle (640, 360) gives (60, -260).
    r->Sync();
    EXPECT_EQ(r->anchoredPosition, Vector2(60, -260));
    // The other direction: the transform follows at once, with no frame in between.
    r->SetAnchoredPosition({-5, 5});
    ExpectNear(Vector2(r->transform().position()), kMiddle + Vector2(-5, 5), "and back");
}

TEST_F(Layout, NestedRectsUseTheirParentsRectangle) {
    RectTransform* parent = MakeRect("Parent", {-200, 0}, {400, 200});
    // With the pivot at its lower left, the parent spans x from -200 to 200 and y from 0 to 200
    // around the screen's middle. The child's anchors take the right half at full height, which is
    // 200 by 200.
    parent->pivot = {0, 0};
    RectTransform* child = MakeRect("Child", {0, 0}, {0, 0}, &parent->gameObject());
    child->anchorMin = {0.5f, 0};
    child->anchorMax = {1, 1};
    Step();
    EXPECT_EQ(child->rect().size(), Vector2(200, 200));
    auto corners = child->GetWorldCorners();
    ExpectNear(Vector2(corners[0]), kMiddle + Vector2(0, 0),
               "lower left at the parent's middle bottom");
    ExpectNear(Vector2(corners[2]), kMiddle + Vector2(200, 200),
               "upper right at the parent's corner");
}

TEST_F(Layout, AFramesLayoutPassFollowsChangesMadeBetweenFrames) {
    // The frame's pass syncs each rectangle once; what changed since the last frame, at any
    // depth, must still reach the deepest widget, and reads outside the pass stay live.
    RectTransform* panel = MakeRect("Panel", {0, 0}, {400, 200});
    // The row takes the panel's upper half, 400 by 100, and the cell the row's right half, 200 by
    // 100.
    RectTransform* row = MakeRect("Row", {0, 0}, {0, 0}, &panel->gameObject());
    row->anchorMin = {0, 0.5f};
    row->anchorMax = {1, 1};
    RectTransform* cell = MakeRect("Cell", {0, 0}, {0, 0}, &row->gameObject());
    cell->anchorMin = {0.5f, 0};
    cell->anchorMax = {1, 1};
    Step();
    EXPECT_EQ(cell->rect().size(), Vector2(200, 100));
    // Only the panel is touched; the row and the cell keep their own fields, so the new size has
    // to travel down two levels to give 400 by 200.
    panel->sizeDelta = {800, 400};
    Step();
    EXPECT_EQ(cell->rect().size(), Vector2(400, 200)) << "laid out again in the next pass";
    ExpectNear(Vector2(cell->GetWorldCorners()[2]), kMiddle + Vector2(400, 200), "corner");
    panel->sizeDelta = {100, 100};  // no frame between: the read syncs on its own
    EXPECT_EQ(cell->rect().size(), Vector2(50, 50));
}

struct ConversionCase {
    const char* name;
    bool cameraCanvas;
    int width, height;
};

class CanvasConversions : public UiTestContext,
                          public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(CanvasConversions, ScreenLocalAndWorldPointsRoundTrip) {
    const ConversionCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    // Stays null for the overlay cases, where world positions are screen pixels and the
    // conversions take no camera.
    Camera* cam = nullptr;
    if (c.cameraCanvas) {
        GameObject* g = Make("UICamera");
        // Shifted and tilted, so the canvas plane is not aligned with the world axes and a
        // mixed-up axis or a dropped rotation shows.
        g->transform().localPosition = {5, 3, -20};
        g->transform().SetLocalEulerAngles({10, 20, 0});
        cam = g->AddComponent<Camera>();
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = cam;
        canvas->planeDistance = 12;
    }
    RectTransform* pad = MakeRect("AimPad", {150, -100}, {300, 200});
    // Scaling one axis makes local and world distances differ, so a conversion that skips the
    // scale fails.
    pad->transform().localScale = {2, 1, 1};
    Step();
    // The point (10, 700) lies outside the pad and must convert too: the rectangle supplies the
    // plane and does not limit the points.
    for (Vector2 screen : {Vector2(640, 360), Vector2(10, 700), Vector2(900.5f, 123.25f)}) {
        Vector2 local;
        Vector3 world;
        ASSERT_TRUE(
            RectTransformUtility::ScreenPointToLocalPointInRectangle(*pad, screen, cam, local));
        ASSERT_TRUE(
            RectTransformUtility::ScreenPointToWorldPointInRectangle(*pad, screen, cam, world));
        Vector3 fromLocal = pad->transform().TransformPoint({local.x, local.y, 0});
        // The tolerance grows with the distance from the origin, as float error does, but never
        // drops below 1e-3.
        EXPECT_LT(glm::length(fromLocal - world), 1e-3f * std::max(1.0f, glm::length(world)));
        ExpectNear(RectTransformUtility::WorldToScreenPoint(cam, world), screen,
                   "back to the screen");
    }
    // The pad's middle is where its anchored position puts it on the screen.
    Vector2 local;
    // The offset is in canvas units, so it is scaled to pixels before being added to the screen's
    // middle. At 1920 by 1080 the scale is 1.5, giving (960 + 225, 540 - 150) = (1185, 390).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *pad,
        Vector2(c.width, c.height) * 0.5f + Vector2(150, -100) * canvas->effectiveScaleFactor(),
        cam, local));
    ExpectNear(local, {0, 0}, "pivot");
}

INSTANTIATE_TEST_SUITE_P(Canvas, CanvasConversions,
                         ::testing::Values(ConversionCase{"Overlay", false, 1280, 720},
                                           ConversionCase{"OverlayScaled", false, 1920, 1080},
                                           ConversionCase{"CameraCanvas", true, 1280, 720}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace arena::test
