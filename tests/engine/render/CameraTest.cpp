/*
 * Checks the camera's conversions between world, screen and viewport space in three ways: there
 * and back, against points worked out by hand, and against its own matrices. Cameras are built by
 * one fixture helper at a given pose. Screen points are in pixels from the bottom left, with the
 * distance along the view direction as z. The pixel numbers rest on the default screen of 1280 ×
 * 720, which is state shared through Screen; tests that resize it rely on the end of the world to
 * restore it.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/WorldTestContext.h"

#include <glm/gtc/matrix_transform.hpp>

namespace arena::test {
namespace {

// Compares by the distance between the points. A NaN fails too, because no comparison with it is
// true.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const std::string& what) {
    EXPECT_LT(glm::length(a - b), tolerance)
        << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
        << ", " << b.z << ")";
}

class Cameras : public WorldTestContext {
protected:
    Camera* MakeCamera(Vector3 position, Vector3 euler, bool ortho = false) {
        GameObject* g = Make("Camera");
        g->transform().localPosition = position;
        g->transform().SetLocalEulerAngles(euler);
        auto* c = g->AddComponent<Camera>();
        c->orthographic = ortho;
        return c;
    }
};

struct PoseCase {
    const char* name;
    Vector3 position, euler;
    bool ortho;
    // Part of the screen the camera draws to, as fractions: left, bottom, width, height.
    Vector4 rect;
};

class CameraRoundTrip : public Cameras, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(CameraRoundTrip, ScreenAndWorldPointsConvertBothWays) {
    const PoseCase& p = GetParam();
    Camera* cam = MakeCamera(p.position, p.euler, p.ortho);
    cam->rect = p.rect;
    // The middle, two opposite corners and a point off centre, at depths from 0.5 to 80. For the
    // camera on the right half, x = 0 and x = 200 lie outside its pixels, so the conversion must
    // carry on past the edge and not clamp.
    for (Vector3 screen : {Vector3(640, 360, 10), Vector3(0, 0, 0.5f), Vector3(1279, 719, 80),
                           Vector3(200, 600, 3)}) {
        Vector3 world = cam->ScreenToWorldPoint(screen);
        // The allowed error grows with depth: 0.002 up to depth 1, 0.16 at depth 80.
        ExpectNear(cam->WorldToScreenPoint(world), screen, 2e-3f * std::max(1.0f, screen.z),
                   "screen");
        Ray ray = cam->ScreenPointToRay(screen);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        // The ray passes through the world point the screen point stands for.
        Vector3 along = world - ray.origin;
        // With a direction of length 1 the cross product is as long as the point's distance from
        // the ray's line. It cannot tell front from back, which is what the dot product below is
        // for.
        ExpectNear(glm::cross(along, ray.direction), Vector3(0), 2e-3f * std::max(1.0f, screen.z),
                   "ray");
        EXPECT_GE(glm::dot(along, ray.direction), -1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Camera, CameraRoundTrip,
    ::testing::Values(
        PoseCase{"Perspective", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1}},
        PoseCase{"TopDown", {3, 20, -12}, {60, 45, 0}, false, {0, 0, 1, 1}},
        PoseCase{"Orthographic", {1, 10, 2}, {90, 0, 0}, true, {0, 0, 1, 1}},
        PoseCase{"RightHalfOfTheScreen", {0, 5, 0}, {30, -20, 0}, false, {0.5f, 0, 0.5f, 1}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Cameras, KnownPointsLandWhereTheProjectionPutsThem) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam->fieldOfView = 90;  // at distance 10 the view is 20 units high
    // Half the view's height at distance 10 is 10 × tan 45° = 10, and half its width 10 × 16 / 9 ≈
    // 17.8. So y = 10 lands on the top edge, pixel 720, and the point at minus both halves on
    // pixel (0, 0).
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {640, 360, 10}, 1e-3f, "centre");
    ExpectNear(cam->WorldToScreenPoint({0, 10, 10}), {640, 720, 10}, 1e-3f, "top edge");
    ExpectNear(cam->WorldToScreenPoint({-10 * 16.0f / 9, -10, 10}), {0, 0, 10}, 1e-2f,
               "bottom left");
    // Positive yaw turns +Z towards +X: the camera now looks along +X.
    cam->transform().SetLocalEulerAngles({0, 90, 0});
    ExpectNear(cam->WorldToScreenPoint({10, 0, 0}), {640, 360, 10}, 1e-3f, "turned");
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 4}), {4, 0, 0}, 1e-4f, "viewport");
}

TEST_F(Cameras, MatricesAgreeWithThePointConversions) {
    Camera* cam = MakeCamera({2, 8, -5}, {40, 30, 0});
    const Vector3 world{4, 1, 6};
    // Read from right to left: world to camera space, then to clip space. Dividing by w below
    // gives coordinates from -1 to 1, while the viewport runs from 0 to 1, hence 2v - 1.
    glm::vec4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix() * glm::vec4(world, 1);
    Vector3 ndc = Vector3(clip) / clip.w;
    Vector3 v = cam->WorldToViewportPoint(world);
    EXPECT_NEAR(ndc.x, 2 * v.x - 1, 1e-4f);
    EXPECT_NEAR(ndc.y, 2 * v.y - 1, 1e-4f);
    // Camera space looks along -Z, so a point in front has a negative z there and the sign is
    // turned to get the viewport's depth.
    EXPECT_NEAR(-(cam->worldToCameraMatrix() * glm::vec4(world, 1)).z, v.z, 1e-4f);
}

TEST_F(Cameras, ScreenSizeSetsThePixelRectAndAspect) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(cam->pixelWidth(), 1280);
    EXPECT_EQ(cam->pixelHeight(), 720);
    Screen::SetSize(800, 800);
    // The upper half of an 800 × 800 screen: 800 × 400 pixels, so the aspect is 2. The middle of
    // the view is at y = 400 + 0.5 × 400 = 600.
    cam->rect = {0, 0.5f, 1, 0.5f};
    EXPECT_EQ(cam->pixelHeight(), 400);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    ExpectNear(cam->ViewportToScreenPoint({0.5f, 0.5f, 1}), {400, 600, 1}, 1e-4f,
               "viewport centre");
}

TEST_F(Cameras, ScreenSizeGoesBackToTheDefaultWithTheWorld) {
    Screen::SetSize(320, 200);
    // Destroying the world is what resets the size. A new one is made afterwards so that the
    // fixture holds a world again.
    world.reset();
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    world = std::make_unique<World>();
}

TEST_F(Cameras, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    Camera* untagged = MakeCamera({}, {});
    Camera* off = MakeCamera({}, {});
    Camera* disabled = MakeCamera({}, {});
    // Created last, so the cameras before it must each be passed over for their own reason: no
    // tag, inactive object, disabled component.
    Camera* main = MakeCamera({}, {});
    for (Camera* c : {off, disabled, main}) c->gameObject().tag = "MainCamera";
    off->gameObject().SetActive(false);
    disabled->SetEnabled(false);
    EXPECT_EQ(Camera::main(), main);
    main->gameObject().SetActive(false);
    // With the last candidate gone the answer is null; the untagged camera, though active and
    // enabled, is no substitute.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_NE(untagged, nullptr);
}

}  // namespace
}  // namespace arena::test
