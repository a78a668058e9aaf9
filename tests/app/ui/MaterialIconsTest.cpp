// Every icon the shipped data names ("asset:sprites/icons/<name>" in a scene, template or data
// asset) is one the icon table knows, so none is drawn as a blank; unknown names read 0.

#include "app/ui/MaterialIcons.h"
#include "engine/content/AssetPaths.h"
#include "engine/content/AssetRef.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace arena::app {
namespace {

TEST(MaterialIconNames, EveryIconTheDataNamesIsKnown) {
    const std::regex icon(R"re("asset:sprites/icons/([A-Za-z0-9_]+)")re");
    int seen = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(AssetPaths::Root())) {
        if (e.path().extension() != ".json") continue;
        std::stringstream text;
        text << std::ifstream(e.path()).rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator m(s.begin(), s.end(), icon), end; m != end; ++m, ++seen)
            EXPECT_NE(MaterialIcons::CodePoint((*m)[1].str()), 0u)
                << e.path().filename() << " names the unknown icon " << (*m)[1];
    }
    EXPECT_GT(seen, 0);
    EXPECT_EQ(MaterialIcons::CodePoint("no_such_icon"), 0u);
    EXPECT_EQ(MaterialIcons::Of(AssetRef{"sprites", "icons/ac_unit"}), 0xeb3bu);
    EXPECT_EQ(MaterialIcons::Of(AssetRef{"sprites", "Weapon_Pistol"}), 0u);
}

// Each weapon picture the catalogue names draws as an icon of its own; the handguns keep the
// pistol silhouette.
TEST(MaterialIconNames, EveryWeaponPictureHasItsOwnIconButTheHandguns) {
    const std::regex picture(R"re("NoBGWeaponImage": "asset:sprites/(Weapon_[A-Za-z0-9]+)")re");
    std::stringstream text;
    text << std::ifstream(AssetPaths::Root() / "data/catalogue/weapons.json").rdbuf();
    const std::string s = text.str();
    std::set<unsigned> icons;
    int weapons = 0;
    for (std::sregex_iterator m(s.begin(), s.end(), picture), end; m != end; ++m, ++weapons) {
        const std::string name = (*m)[1];
        const unsigned icon = MaterialIcons::Of(AssetRef{"sprites", name});
        if (name == "Weapon_Handgun" || name == "Weapon_Pistol") {
            EXPECT_EQ(icon, 0u) << name;
            continue;
        }
        EXPECT_NE(icon, 0u) << name << " has no icon";
        EXPECT_TRUE(icons.insert(icon).second) << name << " shares its icon";
    }
    EXPECT_GT(weapons, 2);
    EXPECT_EQ(MaterialIcons::Of(AssetRef{"sprites", "Weapon_Bazooka"}),
              MaterialIcons::CodePoint("rocket_launch"));
    // The lottery strip's pictures draw as the same icons.
    EXPECT_EQ(MaterialIcons::Of(AssetRef{"sprites", "Lottery_Bazooka"}),
              MaterialIcons::CodePoint("rocket_launch"));
    EXPECT_EQ(MaterialIcons::Of(AssetRef{"sprites", "Lottery_Handgun"}), 0u);
    EXPECT_EQ(MaterialIcons::Of(AssetRef{"sprites", "Lottery_"}), 0u);
}

}  // namespace
}  // namespace arena::app
