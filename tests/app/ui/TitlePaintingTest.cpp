// Title pictures: an image whose sprite names a title is drawn as that text in the game's face,
// inside its rectangle (a long title narrowed to fit), shaded from top to bottom and faded with
// the image; any other sprite keeps its own shape. The weapon titles come from the catalogue.

#include "app/ui/WeaponTitles.h"
#include "app/ui/WidgetPainter.h"
#include "game/record/Item.h"
#include "support/UiTestContext.h"

namespace arena::app {
namespace {

class TitlePainting : public test::UiTestContext {
protected:
    GlyphAtlas atlas{CjkFont::TraditionalChinese()};
    WidgetPainter painter{atlas};

    void SetUp() override {
        painter.SetTitles([](std::string_view sprite) {
            return sprite == "Name_Short"  ? std::string("手槍")
                   : sprite == "Name_Long" ? std::string("超級無敵霹靂旋風火焰加農砲")
                                           : std::string();
        });
    }
    /// Paints twice: the first painting asks the atlas for the title's characters.
    void Paint() {
        Step();
        painter.Paint(1280, 720);
        atlas.Update();
        painter.Paint(1280, 720);
    }
    Image* Title(const std::string& sprite, Vector2 size, float alpha = 1) {
        auto* image = MakeWidget<Image>("Title", {0, 0}, size);
        image->sprite = AssetRef{"sprites", sprite};
        image->color.a = alpha;
        return image;
    }
};

TEST_F(TitlePainting, ATitleFillsItsRectangleCentredAndNarrowedToFit) {
    struct Case {
        std::string sprite;
        Vector2 size;
    };
    for (const Case& c : {Case{"Name_Short", {340, 56}}, Case{"Name_Long", {340, 56}},
                          Case{"Name_Short", {120, 200}}}) {
        SCOPED_TRACE(c.sprite + " " + std::to_string(c.size.x));
        Image* image = Title(c.sprite, c.size);
        Paint();
        ImVec2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
        for (const ImDrawVert& v : painter.list().VtxBuffer)
            lo = ImMin(lo, v.pos), hi = ImMax(hi, v.pos);
        // Text, not the image's flat rectangle: many glyph quads.
        EXPECT_GT(painter.list().VtxBuffer.Size, 40);
        // Inside the rectangle but for the edge and shadow, and centred across.
        EXPECT_GE(lo.x, 640 - c.size.x / 2 - 4);
        EXPECT_LE(hi.x, 640 + c.size.x / 2 + 6);
        EXPECT_GE(lo.y, 360 - c.size.y / 2 - 4);
        EXPECT_LE(hi.y, 360 + c.size.y / 2 + 8);
        EXPECT_NEAR((lo.x + hi.x) / 2, 640, 6);
        // A title uses its room: as tall as the rectangle allows, or as wide.
        EXPECT_TRUE(hi.x - lo.x > c.size.x * 0.6f || hi.y - lo.y > c.size.y * 0.6f);
        image->gameObject().SetActive(false);
    }
}

TEST_F(TitlePainting, TheFaceIsShadedDownwardsAndFadesWithTheImage) {
    Title("Name_Short", {340, 56}, 0.5f);
    Paint();
    const ImVector<ImDrawVert>& v = painter.list().VtxBuffer;
    // The face is drawn last (two of the ten copies of the text): its topmost and lowest
    // vertices differ in colour.
    const ImDrawVert *top = nullptr, *bottom = nullptr;
    for (int i = v.Size * 4 / 5; i < v.Size; ++i) {
        if (!top || v[i].pos.y < top->pos.y) top = &v[i];
        if (!bottom || v[i].pos.y > bottom->pos.y) bottom = &v[i];
    }
    ASSERT_TRUE(top && bottom);
    EXPECT_NE(top->col, bottom->col);
    for (const ImDrawVert& p : v) EXPECT_LE(int(p.col >> IM_COL32_A_SHIFT), 128);
}

TEST_F(TitlePainting, ASpriteThatNamesNoTitleKeepsItsShape) {
    Title("RoundedPanel", {340, 56});
    Paint();
    const int withTitles = painter.list().VtxBuffer.Size;
    painter.SetTitles(nullptr);
    Paint();
    EXPECT_GT(withTitles, 0);
    EXPECT_EQ(painter.list().VtxBuffer.Size, withTitles);
}

TEST_F(TitlePainting, WeaponTitlesAreTheNamesTheCatalogueGivesTheirPictures) {
    EXPECT_EQ(WeaponTitle("WeaponName_Handgun"), "") << "no catalogue yet";
    GameObject* g = world->CreateStaged("Catalogue");
    auto* catalogue = g->AddComponent<game::Item>();
    for (auto [name, picture] :
         {std::pair{"手槍", "WeaponName_Handgun"}, {"火箭筒", "WeaponName_Bazooka"}}) {
        game::ItemData data;
        data.Name = name;
        data.WeaponNameImage = AssetRef{"sprites", picture};
        catalogue->AllItemData.push_back(data);
    }
    world->Awaken(*g);
    Step();
    struct Case {
        std::string sprite, title;
    };
    for (const Case& c : {Case{"WeaponName_Handgun", "手槍"}, Case{"WeaponName_Bazooka", "火箭筒"},
                          Case{"Weapon_Handgun", ""}, Case{"", ""}})
        EXPECT_EQ(WeaponTitle(c.sprite), c.title) << c.sprite;
}

}  // namespace
}  // namespace arena::app
