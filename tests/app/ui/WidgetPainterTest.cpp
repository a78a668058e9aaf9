/*
 * Paints small widget trees into a draw list for a 1280 x 720 screen and checks the geometry that
 * comes out: bounds, triangle area and vertex colours take the place of looking at pixels. A test
 * makes its widgets, calls Paint, which steps the world before painting, and then measures the
 * painter's list. Text with new characters takes two rounds: the first painting asks the atlas for
 * them, Update rebuilds it, and only the second painting has their glyphs to draw.
 */
#include "app/ui/WidgetPainter.h"

#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "support/UiTestContext.h"

#include <fontconfig/fontconfig.h>

namespace arena::app {
namespace {

TEST(CjkFont, TheTraditionalChineseFaceOfTheCollectionIsChosen) {
    FontFace face = CjkFont::TraditionalChinese();
    EXPECT_TRUE(std::filesystem::exists(face.file));
    FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(face.file.c_str()), face.index,
                                   nullptr, nullptr);
    ASSERT_NE(p, nullptr);
    FcChar8* family = nullptr;
    FcPatternGetString(p, FC_FAMILY, 0, &family);
    // The string belongs to the pattern, so it is copied before FcPatternDestroy frees it.
    std::string name = reinterpret_cast<const char*>(family);
    FcPatternDestroy(p);
    EXPECT_NE(name.find("TC"), std::string::npos) << name << ": not the Taiwanese face";
}

/// The bounds of what a draw list covers, in screen pixels (origin top left).
struct Bounds {
    // The bounds start inside out, so the first vertex sets both corners. An empty list leaves
    // them that way, with a width of -2e9.
    ImVec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
};

class Painting : public test::UiTestContext {
protected:
    GlyphAtlas atlas{CjkFont::TraditionalChinese()};
    WidgetPainter painter{atlas};

    void Paint() {
        Step();
        painter.Paint(1280, 720);
    }
    Bounds Covered() const {
        Bounds b;
        // list() is called on a non-const painter, so the constness of this method is cast away;
        // the vertices are only read.
        ImDrawList& l = const_cast<WidgetPainter&>(painter).list();
        for (const ImDrawVert& v : l.VtxBuffer) {
            b.lo = ImVec2(std::min(b.lo.x, v.pos.x), std::min(b.lo.y, v.pos.y));
            b.hi = ImVec2(std::max(b.hi.x, v.pos.x), std::max(b.hi.y, v.pos.y));
        }
        return b;
    }
    /// The area the list's triangles cover (they never overlap for one image).
    float PaintedArea() {
        ImDrawList& l = painter.list();
        float area = 0;
        for (int i = 0; i + 2 < l.IdxBuffer.Size; i += 3) {
            ImVec2 a = l.VtxBuffer[l.IdxBuffer[i]].pos, b = l.VtxBuffer[l.IdxBuffer[i + 1]].pos,
                   c = l.VtxBuffer[l.IdxBuffer[i + 2]].pos;
            // Half the cross product of two edges, taken without its sign so that the winding does
            // not matter. The corners (0,0), (100,0), (0,100) give 5000, and two such triangles
            // make up a 100 x 100 image.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
    // The first vertex belongs to whatever is drawn lowest. The list must not be empty.
    ImU32 FirstColour() { return painter.list().VtxBuffer[0].col; }
    // This only sets the input state. The button reacts in the Step at the start of the next
    // Paint, so a test has to paint again before it looks at colours.
    void PointerDown(Vector2 at) {
        input.SetPointer(at);
        input.SetMouseButton(0, true);
    }
    void PointerUp(Vector2 at) {
        input.SetPointer(at);
        input.SetMouseButton(0, false);
    }
};

TEST_F(Painting, AnImageCoversItsRectangleWithTheTopOfTheScreenAtYZero) {
    // Widget positions count from the screen's middle with y upwards. The centre lands at x = 640
    // and y = 360 - 260 = 100, and half the size to each side gives 540 to 740 and 50 to 150.
    MakeWidget<Image>("Panel", {0, 260}, {200, 100});
    Paint();
    Bounds b = Covered();
    EXPECT_NEAR(b.lo.x, 540, 0.01f);
    EXPECT_NEAR(b.hi.x, 740, 0.01f);
    EXPECT_NEAR(b.lo.y, 50, 0.01f) << "centred 260 above the middle: 50 from the top";
    EXPECT_NEAR(b.hi.y, 150, 0.01f);
}

TEST_F(Painting, AHorizontalFillCoversOnlyItsShare) {
    auto* bar = MakeWidget<Image>("Bar", {0, 0}, {200, 20});
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    Paint();
    // A quarter of the width of 200.
    EXPECT_NEAR(Covered().hi.x - Covered().lo.x, 50, 0.01f);
}

TEST_F(Painting, ARadialFillCoversItsShareOfTheArea) {
    auto* dial = MakeWidget<Image>("Cooldown", {0, 0}, {100, 100});
    dial->type = ImageType::Filled;
    dial->fillMethod = FillMethod::Radial360;
    // Whole quarter turns: the fill goes by angle, so only they cover that share of a square.
    for (float amount : {0.25f, 0.5f, 0.75f, 1.0f}) {
        dial->fillAmount = amount;
        Paint();
        EXPECT_NEAR(PaintedArea(), 10000 * amount, 30) << amount;
    }
}

struct ShapeCase {
    const char* sprite;
    /// The share of its 100 x 100 rectangle the image covers.
    float share;
};

TEST_F(Painting, SpritesAreDrawnInTheShapeTheirNameSays) {
    // A circle covers pi/4, about 0.785, of the square around it; a plain panel covers all of it.
    const ShapeCase cases[] = {
        {"JoystickKnob", 0.785f}, {"HealthHigh", 0.61f}, {"HealthLowBG", 0.61f}, {"Panel", 1}};
    for (const ShapeCase& c : cases) {
        auto* image = MakeWidget<Image>(c.sprite, {0, 0}, {100, 100});
        image->sprite = AssetRef{"sprites", c.sprite};
        Paint();
        EXPECT_NEAR(PaintedArea() / 10000, c.share, 0.01f) << c.sprite;
        Bounds b = Covered();
        EXPECT_NEAR(b.hi.x - b.lo.x, 100, 0.5f) << c.sprite << " fills its rectangle's width";
        EXPECT_NEAR(b.hi.y - b.lo.y, 100, 0.5f) << c.sprite;
        // Destroyed at once, since the next case measures the whole list and a leftover image
        // would add its area to the sum.
        DestroyImmediate(&image->gameObject());
    }
}

TEST_F(Painting, AWeaponIconIsAPistolSilhouetteWithItsMuzzleToTheRight) {
    auto* icon = MakeWidget<Image>("Icon", {0, 0}, {100, 100});
    icon->sprite = AssetRef{"sprites", "Weapon_Handgun"};
    Paint();
    // The silhouette is measured as three rectangles that do not overlap: 0.2016 + 0.096 + 0.0084
    // = 0.306 of the square. The first two heights, 24 and 40 pixels, add up to the 64 checked
    // below as 32 to each side of the middle.
    EXPECT_NEAR(PaintedArea() / 10000, 0.84f * 0.24f + 0.24f * 0.4f + 0.14f * 0.06f, 0.005f);
    Bounds b = Covered();
    EXPECT_GT(b.hi.x - b.lo.x, 80) << "barrel";
    // The barrel runs along the top (screen y grows downwards), the grip hangs at the back.
    EXPECT_NEAR(b.lo.y, 360 - 32, 0.5f);
    EXPECT_NEAR(b.hi.y, 360 + 32, 0.5f);
    // Only vertices more than 10 pixels below the middle count. The barrel ends above that, at 328
    // + 24 = 352, so its far right end cannot hide where the grip is.
    float rightmostLow = 0;
    for (const ImDrawVert& v : painter.list().VtxBuffer)
        if (v.pos.y > 360 + 10) rightmostLow = std::max(rightmostLow, v.pos.x);
    EXPECT_LT(rightmostLow, 640) << "the grip hangs at the back, on the left";
}

TEST_F(Painting, AButtonIsDrawnDarkerWhilePressedAndFadedWhenNotInteractable) {
    auto* image = MakeWidget<Image>("Buy", {0, 0}, {200, 60});
    image->color = {0.8f, 0.8f, 0.8f, 1};
    auto* button = image->gameObject().AddComponent<Button>();
    Paint();
    ImU32 normal = FirstColour();
    PointerDown(kMiddle);
    Paint();
    ImU32 pressed = FirstColour();
    // A packed colour has red in its lowest byte and alpha in its highest, hence the mask here and
    // the shift by 24 below.
    EXPECT_LT(pressed & 0xFF, normal & 0xFF) << "red channel darker while pressed";
    // Released before the button is disabled, so the last painting shows the disabled look and not
    // a press still held.
    PointerUp(kMiddle);
    button->interactable = false;
    Paint();
    EXPECT_LT(FirstColour() >> 24, normal >> 24) << "alpha fades when disabled";
}

TEST_F(Painting, AnOutlineIsDrawnBehindItsGraphicInTheEffectColour) {
    auto* image = MakeWidget<Image>("Entry", {0, 0}, {100, 100});
    auto* outline = image->gameObject().AddComponent<Outline>();
    outline->effectColor = {255, 0, 0, 255};
    outline->effectDistance = {4, -4};
    Paint();
    EXPECT_EQ(FirstColour(), IM_COL32(255, 0, 0, 255)) << "outline copies come first, under it";
    // The copies reach 4 units out on both sides, although the distance names one direction: 100 +
    // 2 * 4 = 108.
    EXPECT_NEAR(Covered().hi.x - Covered().lo.x, 108, 0.01f);
}

TEST_F(Painting, ChineseTextGrowsTheAtlasAndIsAlignedInItsRectangle) {
    auto* text = MakeWidget<Text>("Title", {0, 0}, {400, 100});
    text->text = "荒島大亂鬥";
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    Paint();
    // Update tells whether it rebuilt anything. The first painting met characters the atlas
    // lacked, so it must be true here; after the second painting there is nothing left to add.
    ASSERT_TRUE(atlas.Update()) << "new characters rebuild the atlas";
    EXPECT_TRUE(atlas.Has(U'鬥'));
    Paint();
    Bounds b = Covered();
    EXPECT_NEAR((b.lo.x + b.hi.x) / 2, 640, 4);
    EXPECT_NEAR((b.lo.y + b.hi.y) / 2, 360, 12);
    EXPECT_FALSE(atlas.Update()) << "nothing new: no rebuild";
}

TEST_F(Painting, AFontSizeIsTheEmSoAChineseCharacterIsAboutThatWide) {
    // Ideographs fill most of their em square; drawn at the ascent-to-descent height instead,
    // a size-100 character came out about 64 pixels wide and the HUD's numbers unreadable.
    auto* text = MakeWidget<Text>("Glyph", {0, 0}, {400, 300});
    text->text = "國";
    text->fontSize = 100;
    Paint();
    atlas.Update();
    Paint();
    Bounds b = Covered();
    EXPECT_GT(b.hi.x - b.lo.x, 85);
    EXPECT_LE(b.hi.x - b.lo.x, 100);
}

TEST_F(Painting, ALongTextWrapsInsideItsRectangle) {
    auto* text = MakeWidget<Text>("Story", {0, 0}, {200, 300});
    // Twenty characters of 20 units need about 400, twice the width of the rectangle, so at least
    // two lines are needed.
    text->text = "一二三四五六七八九十一二三四五六七八九十";
    text->fontSize = 20;
    Paint();
    atlas.Update();
    Paint();
    Bounds b = Covered();
    EXPECT_LE(b.hi.x - b.lo.x, 200.5f);
    EXPECT_GT(b.hi.y - b.lo.y, 30) << "one line of 20-unit glyphs is under 20 high";
}

TEST_F(Painting, ClosingPunctuationHangsAtTheLineEndInsteadOfStartingTheNextLine) {
    auto* text = MakeWidget<Text>("Story", {0, 0}, {1000, 300});
    text->fontSize = 20;
    text->text = "一二三四五六七八九十";
    Paint();
    atlas.Update();
    Paint();
    const Bounds full = Covered();
    // Just wide enough for the ten characters: the full stop after them stays on their line.
    text->rectTransform().SetSize({full.hi.x - full.lo.x + 1, 300});
    for (const char* tail : {"。", "，", "！"}) {
        text->text = std::string("一二三四五六七八九十") + tail;
        // Each tail is a character the atlas may not have yet, so every case paints, updates and
        // paints again.
        Paint();
        atlas.Update();
        Paint();
        EXPECT_LT(Covered().hi.y - Covered().lo.y, 30) << tail << " was wrapped onto a line of its own";
    }
    text->text = "一二三四五六七八九十一";
    // One painting is enough here, since the added character is already in the atlas as the first
    // of the line.
    Paint();
    EXPECT_GT(Covered().hi.y - Covered().lo.y, 30) << "an ideograph still wraps";
}

TEST_F(Painting, TheFrameRateDisplaySitsInTheBottomLeftCornerClearOfTheHud) {
    Paint();
    // Overlay adds to the list that Paint has just filled. No widget exists in this test, so the
    // bounds are those of the overlay alone.
    painter.Overlay("60 fps  16.67 ms/frame");
    Bounds b = Covered();
    EXPECT_LT(b.lo.x, 20);
    EXPECT_GT(b.lo.y, 650) << "the HUD's bars and pause button line the top edge";
    EXPECT_LE(b.hi.y, 720);
}

TEST_F(Painting, HiddenCanvasesAndInactiveWidgetsAreNotDrawn) {
    MakeWidget<Image>("Panel", {0, 0}, {100, 100})->gameObject().SetActive(false);
    Paint();
    // Not drawn means no vertices at all, not vertices with zero alpha.
    EXPECT_EQ(painter.list().VtxBuffer.Size, 0);
}

}  // namespace
}  // namespace arena::app
