// The level manager: the player template by gender, arming the figure, first and second death,
// and resurrection in place.

#include "game/run/SceneManager1.h"
#include "support/RunTestContext.h"

namespace arena::test {
namespace {

using game::CharacterConditions;

// Follows one player figure through arming, death and return, and checks which template the level
// builds it from. The life tests start one frame into a built level and kill the player with a
// single hit. That hit runs the whole death handling before it returns, so the panels and counters
// can be checked right after it. The gender tests instead set the templates themselves and start
// the level's initialization by hand.
class PlayerLife : public RunTestContext {
protected:
    void SetUp() override {
        BuildLevel();
        Step();
    }
    // 8 points is the figure's full health, so one hit is fatal as long as the figure is not
    // invulnerable.
    void Kill() { playerHealth()->OnDamage(8); }
};

// The chosen weapon is a copy, hence the clone suffix. The child count proves that the starter gun
// is really gone from the hand, not just hidden beside the new one.
TEST_F(PlayerLife, NewLevelReplacesTheHeldWeaponByTheChosenOne) {
    Step();  // the starter gun goes at the end of the frame
    GameObject* held = player()->HeldWeapon();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->name, "Handgun(Clone)");
    EXPECT_EQ(player()->weapon_position->transform().childCount(), 1);
}

// The death counter picks the panel: at 0 the death opens the revival offer and raises it to 1,
// and at 1 the next death opens the settlement and leaves it there. The figure is resurrected in
// between because the second hit needs a living target.
TEST_F(PlayerLife, FirstDeathOffersRevivalAndSecondEndsTheRun) {
    Kill();
    EXPECT_TRUE(revival->gameObject().activeSelf());
    EXPECT_FALSE(settlement->gameObject().activeSelf());
    EXPECT_EQ(level->DeathAcount, 1);
    EXPECT_FALSE(player()->gameObject().activeSelf());
    level->ResurrectPlayer();
    Kill();
    EXPECT_TRUE(settlement->gameObject().activeSelf());
    EXPECT_FALSE(revival->gameObject().activeSelf());
    EXPECT_EQ(level->DeathAcount, 1);
}

TEST_F(PlayerLife, AHandledDeathLeavesNoListenerSoASecondRaiseCountsNothing) {
    Kill();
    EXPECT_EQ(playerHealth()->OnDeath.ListenerCount(), 0u);
    // Raised by hand to imitate a second report of the same death. Were the level still listening,
    // it would take this for the second death and open the settlement.
    playerHealth()->OnDeath.Invoke(player());
    EXPECT_EQ(level->DeathAcount, 1);
    EXPECT_FALSE(settlement->gameObject().activeSelf());
}

// Piles up everything a run can leave on the figure, a moved position, both buffs and an open buff
// icon, so that each has to be undone by the resurrection.
TEST_F(PlayerLife, ResurrectionBringsTheSameFigureBackClean) {
    player()->transform().SetPosition({9, 0, 9});
    player()->AttackBuff();
    playerHealth()->DefenseBuff();
    gui->buffManager->OpenBuff(1, 30, buffs->Buff1, nullptr);
    Step();
    // Cleared by hand so that the 8 points of Kill() get through in spite of the defense buff.
    playerHealth()->invulnerable = false;
    Kill();
    game::Character* before = player();
    level->ResurrectPlayer();
    Step();
    // The same object returns here, unlike the revival panel's Continue, which brings a new
    // figure.
    EXPECT_EQ(player(), before);
    EXPECT_TRUE(player()->gameObject().activeSelf());
    EXPECT_EQ(player()->characterState, CharacterConditions::ControlledMovement);
    EXPECT_EQ(player()->transform().position(), spawnPoint->transform().position());
    EXPECT_EQ(playerHealth()->currentHealth, 8);
    EXPECT_EQ(playerHealth()->DefenseAcount, 0);
    EXPECT_FALSE(playerHealth()->Barrier->activeSelf());
    EXPECT_EQ(player()->ClonePosition->transform().childCount(), 0);
    EXPECT_FALSE(player()->AttackEffect->activeSelf());
    EXPECT_FALSE(buffs->Buff1->activeSelf());
    EXPECT_FALSE(revival->gameObject().activeSelf());
    EXPECT_EQ(Time::TimeScale(), 1);
    // The handled death took the listener off, so it must be put back for the next death to be
    // noticed, and exactly once, or one death would be handled twice.
    EXPECT_EQ(playerHealth()->OnDeath.ListenerCount(), 1u);
}

class PlayerWithoutChosenWeapon : public RunTestContext {};

TEST_F(PlayerWithoutChosenWeapon, KeepsTheWeaponOfItsTemplate) {
    BuildLevel(/*chooseWeapon=*/false);
    Step(2);
    ASSERT_NE(player()->HeldWeapon(), nullptr);
    // The name has no clone suffix because this weapon came as a part of the figure's template and
    // was not instantiated by itself.
    EXPECT_EQ(player()->HeldWeapon()->name, "StarterGun");
}

struct GenderCase {
    const char* name;
    // Whether a gender holder exists at all, then the two flags set on it.
    bool holder, male, female;
    const char* expected;
};

class GenderChoice : public RunTestContext, public ::testing::WithParamInterface<GenderCase> {};

TEST_P(GenderChoice, PicksTheTemplate) {
    const GenderCase& c = GetParam();
    GameObject* maleTemplate = world->CreateStaged("Player_Character_Demo_male");
    maleTemplate->AddComponent<game::Character>();
    world->MakeTemplate(*maleTemplate);
    if (c.holder) {
        auto* holder = Make("Gender")->AddComponent<game::SceneManager1>();
        holder->male = c.male;
        holder->female = c.female;
    }
    // The templates are set on the level before its creation hook, as a scene file would.
    BuildLevel();
    level->male = Ref<game::Character>(maleTemplate->GetComponent<game::Character>());
    level->female = level->playerPrefab;
    // Run again by hand after both templates are in place, so that the choice is made from them.
    // The holder has to exist by then too, which is why it is made before the level.
    level->Initialization();
    Step();
    EXPECT_EQ(player()->name(), c.expected);
}

// A holder with its male flag set is the one combination that changes the figure. The female
// template is the scene's own one, so the other three cases expect the same name, including the
// one with the male flag but no holder.
INSTANTIATE_TEST_SUITE_P(LevelManager, GenderChoice,
                         ::testing::Values(GenderCase{"NoHolderKeepsTheSceneTemplate", false, true,
                                                      false, "Player_Character_New_People(Clone)"},
                                           GenderCase{"Male", true, true, false,
                                                      "Player_Character_Demo_male(Clone)"},
                                           GenderCase{"FemaleEvenWithoutItsFlag", true, false,
                                                      false, "Player_Character_New_People(Clone)"},
                                           GenderCase{"Female", true, false, true,
                                                      "Player_Character_New_People(Clone)"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace arena::test
