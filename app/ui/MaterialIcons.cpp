/*
 * Finds the Material Icons font through fontconfig and turns sprite names into code points of that
 * font. Two constant tables carry the data: one from icon name to code point, the other from
 * weapon or clothing picture to icon name. Of() tries the picture table first and then the icons/
 * prefix, and both ways end in CodePoint(). All() lists the same code points for the atlas, so an
 * icon has to be in the first table both to be found and to be rasterised.
 */
#include "app/ui/MaterialIcons.h"

#include "engine/content/AssetRef.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace arena::app {
namespace {

/// The icons the game draws, with the code points of the package's scss variables.
constexpr std::array<std::pair<std::string_view, unsigned>, 79> kIcons{{
    {"lock", 0xe897},
    {"add", 0xe145},
    {"remove", 0xe15b},
    {"shopping_cart", 0xe8cc},
    {"checkroom", 0xf19e},
    {"dry_cleaning", 0xea58},
    {"wb_sunny", 0xe430},
    {"visibility", 0xe8f4},
    {"sailing", 0xe502},
    {"scuba_diving", 0xebce},
    {"favorite", 0xe87d},
    {"favorite_border", 0xe87e},
    {"heart_broken", 0xeac2},
    {"healing", 0xe3f3},
    {"local_fire_department", 0xef55},
    {"shield", 0xe9e0},
    {"check_circle", 0xe86c},
    {"timer", 0xe425},
    {"schedule", 0xe8b5},
    {"dangerous", 0xe99a},
    {"flag", 0xe153},
    {"pause", 0xe034},
    {"play_arrow", 0xe037},
    {"replay", 0xe042},
    {"home", 0xe88a},
    {"settings", 0xe8b8},
    {"keyboard", 0xe312},
    {"sports_esports", 0xea28},
    {"volume_up", 0xe050},
    {"music_note", 0xe405},
    {"inventory_2", 0xe1a1},
    {"bolt", 0xea0b},
    {"directions_run", 0xe566},
    {"arrow_back", 0xe5c4},
    {"man", 0xe4eb},
    {"woman", 0xe13e},
    {"person", 0xe7fd},
    {"storefront", 0xea12},
    {"casino", 0xeb40},
    {"backpack", 0xf19c},
    {"monetization_on", 0xe263},
    {"emoji_events", 0xea23},
    {"logout", 0xe9ba},
    {"close", 0xe5cd},
    {"shuffle", 0xe043},
    {"music_off", 0xe440},
    {"volume_off", 0xe04f},
    {"check", 0xe5ca},
    {"arrow_forward", 0xe5c8},
    {"beach_access", 0xeb3e},
    {"tips_and_updates", 0xe79a},
    {"whatshot", 0xe80e},
    {"speed", 0xe9e4},
    {"radar", 0xf04e},
    {"ac_unit", 0xeb3b},
    {"upgrade", 0xf0fb},
    {"gps_fixed", 0xe1b3},
    {"adjust", 0xe39e},
    {"scatter_plot", 0xe268},
    {"grain", 0xe3ea},
    {"air", 0xefd8},
    {"flare", 0xe3e4},
    {"dark_mode", 0xe51c},
    {"crisis_alert", 0xebe9},
    {"rocket_launch", 0xeb9b},
    {"bubble_chart", 0xe6dd},
    {"cyclone", 0xebd5},
    {"sports_baseball", 0xea51},
    {"blur_on", 0xe3a5},
    {"highlight", 0xe25f},
    {"sports_mma", 0xea2c},
    {"gavel", 0xe90e},
    {"auto_fix_high", 0xe663},
    {"fast_forward", 0xe01f},
    {"percent", 0xeb58},
    {"card_giftcard", 0xe8f6},
    {"celebration", 0xea65},
    {"ondemand_video", 0xe63a},
    {"info", 0xe88e},
}};

/// The icon each weapon and clothing picture draws as. The two handguns are left out: they keep the pistol
/// silhouette of the shape painter.
constexpr std::array<std::pair<std::string_view, std::string_view>, 25> kWeaponPictures{{
    {"Cloth_BeachShorts", "dry_cleaning"},
    {"Cloth_StrawHat", "wb_sunny"},
    {"Cloth_Sunglasses", "visibility"},
    {"Cloth_AlohaShirt", "checkroom"},
    {"Cloth_PirateHat", "sailing"},
    {"Cloth_DivingMask", "scuba_diving"},
    {"Weapon_DoubleBullet", "scatter_plot"},
    {"Weapon_MashionGun", "grain"},
    {"Weapon_FoldingFan", "air"},
    {"Weapon_ShiningBow", "flare"},
    {"Weapon_ShadowBall", "dark_mode"},
    {"Weapon_MineLauncher", "adjust"},
    {"Weapon_Bomb", "crisis_alert"},
    {"Weapon_Bazooka", "rocket_launch"},
    {"Weapon_Railgun", "bolt"},
    {"Weapon_MashionBomb", "bubble_chart"},
    {"Weapon_FloatingCannon", "cyclone"},
    {"Weapon_Grenade", "sports_baseball"},
    {"Weapon_M61Vulcam", "blur_on"},
    {"Weapon_IceExplosion", "ac_unit"},
    {"Weapon_Laser", "highlight"},
    {"Weapon_FlameExplosion", "local_fire_department"},
    {"Weapon_Fist", "sports_mma"},
    {"Weapon_Hammer", "gavel"},
    {"Weapon_StaffMeteorite", "auto_fix_high"},
}};

// Lets unique_ptr release fontconfig patterns on every way out of Face(), including the early
// returns.
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};

}  // namespace

std::optional<FontFace> MaterialIcons::Face() {
    // A missing font is an ordinary result here, not an error: each failure gives nullopt and the
    // caller does without icons.
    if (!FcInit()) return std::nullopt;
    std::unique_ptr<FcPattern, PatternDeleter> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("Material Icons:fontformat=TrueType")));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, PatternDeleter> match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8 *family = nullptr, *file = nullptr;
    // fontconfig answers with some font whatever is asked: only the family itself counts.
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
        std::string(reinterpret_cast<const char*>(family)) != "Material Icons" ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    // The strings read above belong to match, so the path is copied into FontFace while the
    // pattern is still alive. The face index is fixed at 0.
    return FontFace{reinterpret_cast<const char*>(file), 0};
}

unsigned MaterialIcons::CodePoint(std::string_view name) {
    // A linear search by exact, case-sensitive name. The result 0 can stand for "not found"
    // because no entry in the table has that code.
    for (const auto& [icon, code] : kIcons)
        if (icon == name) return code;
    return 0;
}

// Returns the code point for a sprite, or 0. For example, "Lottery_Bazooka" leaves "Bazooka",
// which equals "Weapon_Bazooka" without its first seven characters, so the icon is "rocket_launch"
// and the result 0xeb9b. "icons/favorite" matches no picture, loses its prefix and gives 0xe87d.
unsigned MaterialIcons::Of(const AssetRef& sprite) {
    // A weapon's lottery picture (Lottery_X) draws as its picture without background (Weapon_X).
    constexpr std::string_view kLottery = "Lottery_";
    const std::string_view name = sprite.name;
    // Empty for a sprite without the lottery prefix, which switches off the second comparison in
    // the loop below.
    const std::string_view weapon = name.substr(0, kLottery.size()) == kLottery
                                        ? name.substr(kLottery.size())
                                        : std::string_view();
    // The 7 is the length of "Weapon_". "Cloth_" has six characters, so "Cloth_StrawHat" is cut to
    // "trawHat" and a lottery name ending in "StrawHat" does not match it. substr throws when its
    // start lies past the end, so each picture name in the table must have at least seven
    // characters.
    for (const auto& [picture, icon] : kWeaponPictures)
        if (name == picture || (!weapon.empty() && picture.substr(7) == weapon))
            return CodePoint(icon);
    // A name shorter than the prefix, even an empty one, simply compares unequal and gives 0.
    if (sprite.name.compare(0, kPrefix.size(), kPrefix) != 0) return 0;
    return CodePoint(std::string_view(sprite.name).substr(kPrefix.size()));
}

std::vector<unsigned> MaterialIcons::All() {
    std::vector<unsigned> out;
    // Codes come out in table order; the atlas turns each into a range of its own, so they need
    // not be sorted or adjacent.
    for (const auto& [icon, code] : kIcons) out.push_back(code);
    return out;
}

}  // namespace arena::app
