// The command line's weapon choice: a playable catalogue name arms the run as the menu would,
// anything else is refused with the names that would do.

#include "app/setup/Setup.h"
#include "app/setup/WeaponChoice.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"
#include "game/record/ModelPartChange.h"
#include "game/run/LevelManager.h"
#include "game/weapons/CharacterWeapon.h"
#include "support/WorldTestContext.h"

namespace arena::app {
namespace {

TEST(WeaponChoice, APlayableCatalogueNameIsAccepted) {
    EXPECT_EQ(WeaponChoiceProblem("手槍"), std::nullopt);
    EXPECT_EQ(WeaponChoiceProblem("左輪手槍"), std::nullopt);
}

TEST(WeaponChoice, OtherNamesAreRefusedWithThePlayableOnes) {
    const auto unknown = WeaponChoiceProblem("水槍");
    ASSERT_TRUE(unknown);
    // The message is matched in two parts. The refused name shares only its last character with
    // 手槍, so finding 手槍 in the text proves that the playable names are listed too.
    EXPECT_NE(unknown->find("\"水槍\" is not a weapon of the catalogue"), std::string::npos);
    EXPECT_NE(unknown->find("手槍"), std::string::npos) << *unknown;
    EXPECT_TRUE(WeaponChoiceProblem(""));
}

using ChosenWeapon = test::WorldTestContext;

TEST_F(ChosenWeapon, TheRunStartsWithTheChosenWeaponInHand) {
    SetupWorld(*world);
    // The weapon is chosen before the scene is loaded, and the player is looked up only after two
    // frames of the loaded level.
    ChooseWeapon("手槍");
    SceneManager::LoadSceneNow("LevelScene_Phone");
    Step(2);
    game::Character* player = game::LevelManager::Instance->playerCharacter.Get();
    // This has to stop the test on failure, as the next check dereferences both the player and the
    // held weapon.
    ASSERT_TRUE(player && player->HeldWeapon());
    EXPECT_EQ(player->HeldWeapon()->GetComponent<game::CharacterWeapon>()->WeaponName, "手槍")
        << "not the level's default weapon";
}

TEST_F(ChosenWeapon, NoChoiceLeavesTheScenesAndAnUnknownOneThrows) {
    SetupWorld(*world);
    ChooseWeapon("");
    // Checked before the refused name below is tried, so this shows what making no choice leaves
    // behind.
    EXPECT_FALSE(game::ModelPartChange::RealWeapon);
    EXPECT_THROW(ChooseWeapon("水槍"), ContentError);
}

}  // namespace
}  // namespace arena::app
