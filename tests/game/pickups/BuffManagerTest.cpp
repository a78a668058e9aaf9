// The buff icons: a countdown per buff whose fill grows towards 1 over 30 s of game time, a
// restart from full, and resurrection hiding the icons while the counts run on.

#include "game/pickups/BuffManager.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

using game::BuffManager;

// Drives the buff icons directly, without a level or a player. Three hidden icons hang under one
// panel and only the first has a fill picture, so the fill checks use buff 1. The tests open
// counts, then run game time to just before or just after the 30 s end.
class BuffIcons : public WorldTestContext {
protected:
    GameObject* panel = Make("Buffs");
    BuffManager* buffs = panel->AddComponent<BuffManager>();
    Image* fill = nullptr;

    void SetUp() override {
        buffs->Buff1 = Make("Icon1", &panel->transform());
        buffs->Buff2 = Make("Icon2", &panel->transform());
        buffs->Buff3 = Make("Icon3", &panel->transform());
        fill = Make("Fill", &buffs->Buff1->transform())->AddComponent<Image>();
        buffs->BuffIm1 = fill;
        for (auto* icon : {&buffs->Buff1, &buffs->Buff2, &buffs->Buff3}) (*icon)->SetActive(false);
    }
};

TEST_F(BuffIcons, AnIconFillsOverThirtySecondsThenHides) {
    buffs->SetBuff(game::BuffType::Buff_1);
    EXPECT_TRUE(buffs->Buff1->activeSelf());
    // Icon1 was made first, at child index 0; index 2 is the last place, so showing a buff moves
    // its icon after the others.
    EXPECT_EQ(panel->transform().GetChild(2), &buffs->Buff1->transform());
    Step();
    EXPECT_NEAR(fill->fillAmount, 0, 0.001);
    RunFor(15);
    EXPECT_NEAR(fill->fillAmount, 0.5, 0.01);
    RunFor(15.1);
    EXPECT_FALSE(buffs->Buff1->activeSelf());
}

TEST_F(BuffIcons, TakingTheBuffAgainRestartsFromFull) {
    buffs->OpenBuff(1, 30, buffs->Buff1, fill);
    RunFor(20);
    buffs->OpenBuff(1, 30, buffs->Buff1, fill);
    RunFor(0.1);
    // 0.1 of 30 s is a fill of about 0.003; a count carried on from the first opening would show
    // about 0.67.
    EXPECT_LT(fill->fillAmount, 0.01);
    RunFor(29.8);
    // The first count would have ended 10 s after the second opening, so an icon still shown at
    // 29.9 s proves the old count was dropped.
    EXPECT_TRUE(buffs->Buff1->activeSelf());
}

TEST_F(BuffIcons, StopAllHidesTheIconsAndARunningCountHidesItsIconAgainAtItsEnd) {
    buffs->OpenBuff(2, 30, buffs->Buff2, nullptr);
    RunFor(5);
    buffs->StopAll();
    EXPECT_FALSE(buffs->Buff2->activeSelf());
    RunFor(26);
    EXPECT_FALSE(buffs->Buff2->activeSelf());
    EXPECT_TRUE(World::Current().routines().IsRunning(buffs->B) == false);
}

TEST_F(BuffIcons, NumbersOutsideOneToThreeStartNothing) {
    buffs->OpenBuff(4, 30, buffs->Buff1, fill);
    buffs->StopBuff(0);
    EXPECT_FALSE(buffs->Buff1->activeSelf());
}

TEST_F(BuffIcons, StopBuffKeepsTheIconShown) {
    buffs->OpenBuff(3, 30, buffs->Buff3, nullptr);
    buffs->StopBuff(3);
    RunFor(31);
    EXPECT_TRUE(buffs->Buff3->activeSelf());
}

TEST_F(BuffIcons, CountdownStandsStillWhileTheGameIsStopped) {
    buffs->OpenBuff(1, 30, buffs->Buff1, fill);
    RunFor(10);
    Time::SetTimeScale(0);
    // 20 s of the count are left, so 60 s of steps would end it if it ignored the time scale.
    RunFor(60);
    EXPECT_TRUE(buffs->Buff1->activeSelf());
}

}  // namespace
}  // namespace arena::test
