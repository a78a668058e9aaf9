/*
 * Checks which part of an image a fill leaves visible, first as bare geometry in a unit square and
 * then through an Image widget. Each case of the table asks ImageFill for a polygon and tests its
 * area together with two probe points. The area alone would accept a piece of the right size on
 * the wrong side, so the points pin down the origin and the direction. The widget test then shows
 * that the same fill is scaled to the widget's rectangle and ignored for other image types.
 */
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "support/UiTestContext.h"

namespace arena::test {
namespace {

// Points are in the unit square with y pointing up, so {0.5, 0.9} is near the top edge. The area
// is a share of that square: 0 is empty and 1 is the whole image.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    bool clockwise;
    float area;
    Vector2 inside;   ///< a point the shown part covers
    Vector2 outside;  ///< a point it leaves out
};

/// Whether a point lies in a fan polygon (the triangles from its first point).
bool FanContains(const std::vector<Vector2>& poly, Vector2 p) {
    // Writing i + 1 < size() keeps the unsigned arithmetic from wrapping on an empty polygon.
    // Fewer than three points give no triangle, so nothing is contained, which the "Empty" case
    // relies on.
    for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
        const Vector2 a = poly[0], b = poly[i], c = poly[i + 1];
        // Cross product of v - u and w - u: positive when w lies to the left of the line from u to
        // v, zero when it lies on the line.
        auto side = [](Vector2 u, Vector2 v, Vector2 w) {
            return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
        };
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        // Accepting all-positive or all-negative signs makes the test independent of the winding,
        // which differs between fills. Zero counts as inside, so points on an edge are contained.
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

class Fills : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fills, ShowTheRightPartOfTheImage) {
    const FillCase& c = GetParam();
    auto poly = ImageFill::Polygon(c.method, c.origin, c.amount, c.clockwise);
    EXPECT_NEAR(ImageFill::Area(poly), c.area, 1e-4f);
    // An empty fill has no inside point and a full one no outside point; those cases leave the
    // field as {}, which must not be probed.
    if (c.area > 0) {
        EXPECT_TRUE(FanContains(poly, c.inside)) << c.inside.x << "," << c.inside.y;
    }
    if (c.area < 1) {
        EXPECT_FALSE(FanContains(poly, c.outside)) << c.outside.x << "," << c.outside.y;
    }
}

using M = FillMethod;
// "Radial360EighthReachesTheCorner" sweeps from the bottom middle to the lower-left corner, a
// triangle with base 0.5 and height 0.5, so its area is 0.125. Its two points mirror each other
// across the diagonal where the sweep stops. "OverfullIsFull" passes 1.5 straight to Polygon, so
// the limit has to hold there too and not only in the widget's setter.
INSTANTIATE_TEST_SUITE_P(
    Ui, Fills,
    ::testing::Values(
        FillCase{
            "HorizontalFromLeft", M::Horizontal, 0, 0.3f, true, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        FillCase{
            "HorizontalFromRight", M::Horizontal, 1, 0.3f, true, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        FillCase{"VerticalFromTop", M::Vertical, 1, 0.25f, true, 0.25f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        FillCase{"Empty", M::Radial360, 0, 0, true, 0, {}, {0.5f, 0.1f}},
        FillCase{"OverfullIsFull", M::Vertical, 0, 1.5f, true, 1, {0.5f, 0.99f}, {}},
        FillCase{"Radial360QuarterFromBottomClockwise",
                 M::Radial360,
                 0,
                 0.25f,
                 true,
                 0.25f,
                 {0.2f, 0.2f},
                 {0.8f, 0.2f}},
        FillCase{"Radial360QuarterFromBottomCounterClockwise",
                 M::Radial360,
                 0,
                 0.25f,
                 false,
                 0.25f,
                 {0.8f, 0.2f},
                 {0.2f, 0.2f}},
        FillCase{"Radial360QuarterFromTopClockwise",
                 M::Radial360,
                 2,
                 0.25f,
                 true,
                 0.25f,
                 {0.8f, 0.8f},
                 {0.2f, 0.8f}},
        FillCase{"Radial360EighthReachesTheCorner",
                 M::Radial360,
                 0,
                 0.125f,
                 true,
                 0.125f,
                 {0.3f, 0.05f},
                 {0.05f, 0.3f}},
        FillCase{"Radial360ThreeQuarters",
                 M::Radial360,
                 0,
                 0.75f,
                 true,
                 0.75f,
                 {0.8f, 0.8f},
                 {0.8f, 0.2f}},
        FillCase{"Radial360Full", M::Radial360, 3, 1, true, 1, {0.9f, 0.1f}, {}},
        FillCase{"Radial180HalfFromBottom",
                 M::Radial180,
                 0,
                 0.5f,
                 true,
                 0.5f,
                 {0.2f, 0.8f},
                 {0.8f, 0.8f}},
        FillCase{"Radial90HalfFromBottomLeft",
                 M::Radial90,
                 0,
                 0.5f,
                 true,
                 0.5f,
                 {0.1f, 0.8f},
                 {0.8f, 0.1f}},
        FillCase{"Radial90FullFromTopRight", M::Radial90, 2, 1, false, 1, {0.1f, 0.1f}, {}}),
    [](const auto& info) { return info.param.name; });

using ImageWidget = UiTestContext;

TEST_F(ImageWidget, FilledImageDrawsItsFillInItsRectangleAndClampsTheAmount) {
    auto* img = MakeWidget<Image>("HealthBar", {0, 0}, {200, 20});
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Horizontal;
    img->SetFillAmount(-3);
    EXPECT_EQ(img->fillAmount, 0);
    EXPECT_TRUE(img->VisiblePolygon().empty());
    img->SetFillAmount(0.5f);
    auto poly = img->VisiblePolygon();
    EXPECT_NEAR(ImageFill::Area(poly), 0.5f * 200 * 20, 1e-2f);
    // The rectangle is 200 wide around its pivot in the middle, so a fill from the left starts at
    // x = -100.
    EXPECT_FLOAT_EQ(poly[0].x, -100);
    img->type = ImageType::Simple;  // the fill only applies to Filled images
    EXPECT_NEAR(ImageFill::Area(img->VisiblePolygon()), 200 * 20, 1e-2f);
}

}  // namespace
}  // namespace arena::test
