/*
 * Draws worlds into an offscreen target and judges the pixels read back: enough different colours,
 * a change where the scene or an effect value changed, and smoothed edges. The picture cases go
 * through Draw, which renders the scene, paints the UI over it, leaves the number of scene draw
 * calls in drawCalls and returns the bytes. Two pictures are compared by their mean difference,
 * where 0 means identical. The choice of sample count by driver name is checked without drawing.
 */
#include "app/render/RenderTarget.h"
#include "app/render/SceneRenderer.h"
#include "app/ui/UiPainter.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/AssetPaths.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/OffscreenTestContext.h"

#include <filesystem>
#include <memory>
#include <set>

namespace arena::app {
namespace {

constexpr int kW = 320, kH = 180;

class OffscreenRender : public test::OffscreenTestContext {
protected:
    void SetUp() override {
        OffscreenTestContext::SetUp();
        // Matches the screen size to the target, so code that asks Screen for its size agrees with
        // the picture drawn.
        Screen::SetSize(kW, kH);
    }
    // Target, renderer and painter are made anew on each call, so two pictures differ through the
    // world and not through state left in them. The target has to be bound before anything renders
    // and must live until its pixels are read.
    std::vector<std::uint8_t> Draw(int samples = RenderTarget::SamplesForDriver()) {
        RenderTarget target(kW, kH, samples);
        target.Bind();
        SceneRenderer scene;
        scene.Render(kW, kH);
        UiPainter ui;
        ui.Paint(kW, kH);
        // Counts the scene's calls only; those of the UI painter are not included.
        drawCalls = scene.stats().drawCalls;
        return target.ReadPixels();
    }
    static int DistinctColours(const std::vector<std::uint8_t>& px) {
        std::set<std::uint32_t> seen;
        // Samples every seventh pixel, 28 bytes apart, which is 8229 of the 57600 in a 320 by 180
        // picture. Alpha is left out of the packed colour.
        for (std::size_t i = 0; i + 3 < px.size(); i += 4 * 7)
            seen.insert(px[i] | px[i + 1] << 8 | px[i + 2] << 16);
        return int(seen.size());
    }
    // Mean absolute difference per byte, alpha included, from 0 to 255. Both pictures must have
    // the same size and must not be empty, since the loop indexes b by the length of a and then
    // divides by it.
    static double Difference(const std::vector<std::uint8_t>& a,
                             const std::vector<std::uint8_t>& b) {
        double d = 0;
        for (std::size_t i = 0; i < a.size(); ++i) d += std::abs(int(a[i]) - int(b[i]));
        return d / double(a.size());
    }
    int drawCalls = 0;
};

// Every scene the game ships must show a picture, not an empty clear colour.
TEST_F(OffscreenRender, EveryShippedSceneDrawsAPictureThatIsNotBlank) {
    for (auto& file : std::filesystem::directory_iterator(AssetPaths::Root() / "scenes")) {
        std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        SceneManager::LoadSceneNow(name);
        RunFor(0.5);
        EXPECT_GT(DistinctColours(Draw()), 50);
    }
}

TEST_F(OffscreenRender, TheImageChangesWhereTheSceneChanges) {
    SceneManager::LoadSceneNow("Sandbox");
    Step();
    std::vector<std::uint8_t> before = Draw();
    // An exact 0 is asked for, so the difference measured after the floor is hidden can only come
    // from the floor.
    EXPECT_EQ(Difference(before, Draw()), 0) << "the same frame draws the same picture";
    GameObject* floor = world->FindByPath("/Floor");
    ASSERT_NE(floor, nullptr);
    floor->SetActive(false);
    EXPECT_GT(Difference(before, Draw()), 5) << "the floor's disappearance must show";
}

// The fields visible and hidden are not low and high: Dissolve shows at 0 and is gone at 1.1,
// while Glow shows at 1 and is gone at 0.
struct EffectCase {
    const char* shader;
    const char* property;
    float visible, hidden;
};

// Each effect value must reach the picture: a fully dissolved or fully faded glow leaves
// the background as it was, a visible one does not.
TEST_F(OffscreenRender, EffectValuesShowInThePicture) {
    const EffectCase cases[] = {{"Dissolve", "_Level", 0, 1.1f}, {"Glow", "_Intensity", 1, 0}};
    GameObject* cam = Make("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({0, 0, -4});
    // Taken with the camera in place but before any effect object exists, so it is the exact
    // background both comparisons need.
    std::vector<std::uint8_t> empty = Draw();
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.shader);
        GameObject* g = Make(c.shader);
        g->AddComponent<MeshFilter>()->mesh = AssetLibrary<Mesh>::Get().Require("Cube");
        auto* r = g->AddComponent<MeshRenderer>();
        auto m = std::make_shared<Material>();
        m->shader = c.shader;
        r->SetSharedMaterial(m);
        MaterialPropertyBlock block;
        block.SetFloat(c.property, c.visible);
        r->SetPropertyBlock(block);
        EXPECT_GT(Difference(empty, Draw()), 1);
        block.SetFloat(c.property, c.hidden);
        r->SetPropertyBlock(block);
        EXPECT_EQ(Difference(empty, Draw()), 0);
        // Removed at once, so the next effect is again compared with an empty view.
        DestroyImmediate(g);
    }
}

TEST_F(OffscreenRender, EdgesAreSmoothedByMultisampling) {
    GameObject* cam = Make("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color::Black();
    cam->transform().SetPosition({0, 0, -4});
    GameObject* g = Make("Tilted");
    // The tilt makes the edges cross pixels at a slant. Upright edges could fall exactly between
    // pixels and give no mixed values even with multisampling.
    g->transform().localRotation = math::Euler(0, 0, 30);
    g->AddComponent<MeshFilter>()->mesh = AssetLibrary<Mesh>::Get().Require("Cube");
    auto m = std::make_shared<Material>();
    m->shader = "Unlit";
    g->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
    // Asks for the multisampled count outright, because the default follows the driver and may be
    // 1.
    std::vector<std::uint8_t> px = Draw(RenderTarget::kSamples);
    // An unlit white square on black: without multisampling every pixel is one or the other.
    int between = 0;
    // Red alone is enough for a grey picture. The limits 20 and 235 leave slack around pure black
    // and white, and more than 90 pixels must lie between them.
    for (std::size_t i = 0; i < px.size(); i += 4) between += px[i] > 20 && px[i] < 235;
    EXPECT_GT(between, kH / 2) << "the slanted edges are staircases";
}

struct DriverCase {
    const char* renderer;
    int samples;
};

TEST(Multisampling, SoftwareRasterisersDrawSingleSampled) {
    // The text LLVM stands in both the llvmpipe and the Radeon name, so it cannot decide by
    // itself. An empty name gets the multisampled count.
    const DriverCase cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 1},
        {"softpipe", 1},
        {"Google SwiftShader", 1},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", RenderTarget::kSamples},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", RenderTarget::kSamples},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RenderTarget::kSamples},
        {"", RenderTarget::kSamples}};
    for (const DriverCase& c : cases)
        EXPECT_EQ(RenderTarget::SamplesFor(c.renderer), c.samples) << c.renderer;
}

TEST_F(OffscreenRender, RepeatedPropsAreDrawnInFewCalls) {
    SceneManager::LoadSceneNow("Sandbox");
    Step();
    // The picture is thrown away; the call is made for the drawCalls it sets.
    Draw();
    EXPECT_LT(drawCalls, 30) << "a ring of identical rocks is one instanced call";
}

}  // namespace
}  // namespace arena::app
