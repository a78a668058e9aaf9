#pragma once
// MaterialIcons: the game's icons, drawn from the Material Icons font the distribution packages
// (fonts-material-design-icons-iconfont, found through fontconfig as "Material Icons"). A sprite
// named "icons/<name>" ("asset:sprites/icons/favorite") is that icon of the font, tinted by the
// image's colour; the names and code points are the package's own (its scss variables). A
// weapon's or a piece of clothing's picture ("Weapon_Bazooka", "Cloth_StrawHat") draws as the icon
// chosen for it where no picture drawn from the weapon's template is at hand (TemplateIcons).

#include "app/ui/CjkFont.h"

#include <optional>
#include <string_view>
#include <vector>

namespace arena {
struct AssetRef;
}

namespace arena::app {

class MaterialIcons {
public:
    /// Sprite names of this prefix are icons.
    static constexpr std::string_view kPrefix = "icons/";

    /// The font file, or nothing when the package is missing (icons then draw as plain discs).
    static std::optional<FontFace> Face();
    /// The code point of an icon by name, or 0 for a name the game does not use.
    static unsigned CodePoint(std::string_view name);
    /// The icon a sprite names, or 0 when it names none.
    static unsigned Of(const AssetRef& sprite);
    /// Every code point the game draws, for the glyph atlas.
    static std::vector<unsigned> All();
};

}  // namespace arena::app
