// Weapon pictures drawn from the weapons' own templates: every weapon template has one, each
// shows its weapon on a clear background, and no two weapons look the same.

#include "app/render/SceneRenderer.h"
#include "app/render/TemplateIcons.h"
#include "support/OffscreenTestContext.h"

#include <memory>
#include <set>

namespace arena::app {
namespace {

class TemplateIconsTest : public test::OffscreenTestContext {
protected:
    /// Opaque pixels of a cell and the alpha of its corner pixel.
    static int Opaque(const IconAtlas& atlas, const Vector4& cell, int& corner) {
        // A cell's x and y are fractions of the atlas, so multiplying by its size gives the cell's
        // first pixel.
        const int x0 = int(cell.x * float(atlas.width)), y0 = int(cell.y * float(atlas.height));
        int count = 0;
        for (int y = 0; y < TemplateIcons::kSize; ++y)
            for (int x = 0; x < TemplateIcons::kSize; ++x)
                count += atlas.rgba[(std::size_t(y0 + y) * std::size_t(atlas.width) + std::size_t(x0 + x)) * 4 + 3] > 200;
        // Reads the alpha byte, the fourth of the pixel; 0 there means the background stayed
        // clear.
        corner = atlas.rgba[(std::size_t(y0) * std::size_t(atlas.width) + std::size_t(x0)) * 4 + 3];
        return count;
    }
};

TEST_F(TemplateIconsTest, TheWeaponTemplatesAreFoundByTheirPicture) {
    const auto weapons = TemplateIcons::WeaponTemplates();
    // The map goes from picture name to template name.
    EXPECT_EQ(weapons.at("Weapon_Handgun"), "Handgun");
    EXPECT_EQ(weapons.at("Weapon_Bazooka"), "Bazooka");
    EXPECT_EQ(weapons.count("Weapon_Pistol"), 1u);
    EXPECT_GE(weapons.size(), 21u) << "every catalogue weapon";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    for (const auto& [picture, name] : weapons) EXPECT_EQ(picture.rfind("Weapon_", 0), 0u) << name;
}

TEST_F(TemplateIconsTest, EachWeaponIsDrawnOnAClearBackgroundAndLooksItsOwn) {
    SceneRenderer renderer;
    const IconAtlas atlas = TemplateIcons::Render(renderer);
    ASSERT_EQ(atlas.cells.size(), TemplateIcons::WeaponTemplates().size());
    // Holds the full pixel bytes of each cell. Equal pictures collapse into one entry, so the
    // final count falls short of the number of cells if two weapons look the same.
    std::set<std::vector<std::uint8_t>> looks;
    for (const auto& [picture, cell] : atlas.cells) {
        int corner = 255;
        const int opaque = Opaque(atlas, cell, corner);
        // Between a fortieth and nine tenths of the cell must be opaque: less would be a nearly
        // empty cell, more a filled square.
        EXPECT_GT(opaque, TemplateIcons::kSize * TemplateIcons::kSize / 40) << picture << " is drawn";
        EXPECT_LT(opaque, TemplateIcons::kSize * TemplateIcons::kSize * 9 / 10) << picture << " is not a square";
        EXPECT_EQ(corner, 0) << picture;
        const int x0 = int(cell.x * float(atlas.width)), y0 = int(cell.y * float(atlas.height));
        std::vector<std::uint8_t> cellPixels;
        for (int y = 0; y < TemplateIcons::kSize; ++y) {
            // Rows of one cell lie a whole atlas width apart in memory, so the cell is copied row
            // by row, four bytes to a pixel.
            const auto row = atlas.rgba.begin() + std::ptrdiff_t((std::size_t(y0 + y) * std::size_t(atlas.width) + std::size_t(x0)) * 4);
            cellPixels.insert(cellPixels.end(), row, row + TemplateIcons::kSize * 4);
        }
        looks.insert(cellPixels);
    }
    EXPECT_EQ(looks.size(), atlas.cells.size());
}

}  // namespace
}  // namespace arena::app
