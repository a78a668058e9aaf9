// Icons and the hurt flash in the widget painting: an "icons/<name>" sprite is that glyph of the
// packaged Material Icons font, fitted in the image's rectangle and tinted by it; an unknown
// icon keeps the plain shape; the game's code points are the package's own; and the red flash
// of a hit on the player edges the screen only while it lasts.

#include "app/render/SceneRenderer.h"
#include "app/settings/AppSettings.h"
#include "app/ui/MaterialIcons.h"
#include "app/ui/WidgetPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/storage/Preferences.h"
#include "support/UiTestContext.h"

#include <fstream>
#include <regex>

namespace arena::app {
namespace {

class Icons : public test::UiTestContext {
protected:
    GlyphAtlas atlas{CjkFont::TraditionalChinese()};
    WidgetPainter painter{atlas};

    Image* Icon(const char* sprite) {
        auto* image = MakeWidget<Image>("Icon", {0, 0}, {120, 60});
        image->sprite = AssetRef{"sprites", sprite};
        image->color = {1, 0, 0, 1};
        Step();
        return image;
    }
};

TEST_F(Icons, AnIconSpriteIsItsGlyphFittedInTheRectangle) {
    ASSERT_NE(atlas.icons(), nullptr) << "fonts-material-design-icons-iconfont is installed";
    Icon("icons/favorite");
    painter.Paint(1280, 720);
    const ImDrawList& l = painter.list();
    ASSERT_EQ(l.VtxBuffer.Size, 4) << "one glyph quad";
    for (const ImDrawVert& v : l.VtxBuffer) {
        EXPECT_GE(v.pos.x, 640 - 30.5f);  // the em square fits the shorter side, centred
        EXPECT_LE(v.pos.x, 640 + 30.5f);
        EXPECT_EQ(v.col, IM_COL32(255, 0, 0, 255));
    }
    EXPECT_NE(l.VtxBuffer[0].uv.x, atlas.atlas().TexUvWhitePixel.x) << "textured by the glyph";
}

TEST_F(Icons, AnUnknownIconKeepsThePlainShape) {
    Icon("icons/no_such_icon");
    painter.Paint(1280, 720);
    EXPECT_GT(painter.list().VtxBuffer.Size, 4);
}

TEST(MaterialIconsTable, TheCodePointsAreThePackagesOwn) {
    std::ifstream scss("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss");
    if (!scss) GTEST_SKIP() << "the package's scss variables are not installed";
    const std::string text((std::istreambuf_iterator<char>(scss)), {});
    for (const char* name : {"favorite", "heart_broken", "healing", "local_fire_department",
                             "shield", "timer", "dangerous", "flag", "check_circle"}) {
        std::smatch m;
        const std::regex line(std::string("\"") + name + "\": ([0-9a-f]+),");
        ASSERT_TRUE(std::regex_search(text, m, line)) << name;
        EXPECT_EQ(MaterialIcons::CodePoint(name), std::stoul(m[1], nullptr, 16)) << name;
    }
}

class HurtFlash : public Icons {};

TEST_F(HurtFlash, EdgesTheScreenRedOnlyWhileItLasts) {
    painter.Paint(1280, 720);
    EXPECT_EQ(painter.list().VtxBuffer.Size, 0);
    painter.SetHurtFlash(0.5f);
    painter.Paint(1280, 720);
    ASSERT_EQ(painter.list().VtxBuffer.Size, 16) << "four bands";
    EXPECT_EQ(painter.list().VtxBuffer[0].col >> IM_COL32_A_SHIFT, 75u);
}

TEST_F(HurtFlash, TheCameraShakeMovesTheViewOnlyUnderTheSwitch) {
    GameObject* c = Make("Main Camera");
    c->tag = "MainCamera";
    c->AddComponent<Camera>();
    auto* shake = c->AddComponent<CameraShake>();
    shake->AddTrauma(1);
    Step();
    AppSettings::SetScreenEffects(true);
    const Vector3 shaken = SceneRenderer::ViewOf(1280, 720).eye;
    EXPECT_GT(glm::length(shaken - c->transform().position()), 0.01f);
    AppSettings::SetScreenEffects(false);
    EXPECT_EQ(SceneRenderer::ViewOf(1280, 720).eye, c->transform().position());
    EXPECT_EQ(c->transform().position(), Vector3(0)) << "the camera itself never moves";
    Preferences::DeleteKey(AppSettings::kScreenEffects);
}

}  // namespace
}  // namespace arena::app
