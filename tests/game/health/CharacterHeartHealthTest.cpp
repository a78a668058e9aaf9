// Heart health: the 2.5 s blink in ten flashes after a surviving hit (the player's invincibility,
// an enemy's plain blink), the 2 s spawn fade-in in Born with brain and mover off, the 4 s death
// dissolve that ends in removal or switching off, and a death raised once per life.

#include "engine/physics/CharacterController.h"
#include "game/characters/Character.h"
#include "game/health/CharacterHeartHealth.h"
#include "game/health/ICharacterBrain.h"
#include "support/FigureModel.h"

namespace arena::test {
namespace {

using game::CharacterConditions;
using game::CharacterHeartHealth;
using game::CharacterTypes;

/// A brain the spawn fade switches off and on.
class Brain : public Component, public game::ICharacterBrain {};

// Tests call Build themselves instead of using SetUp, because the figure's type and the presence
// of a material handler differ from test to test.
class HeartHealth : public WorldTestContext {
protected:
    FigureModel model;
    GameObject* figure = nullptr;
    game::Character* character = nullptr;
    CharacterHeartHealth* health = nullptr;
    CharacterController* controller = nullptr;
    Brain* brain = nullptr;
    int deaths = 0;

    /// Builds the figure staged and wakes it, as a spawned template copy would be.
    void Build(CharacterTypes type, bool withHandler = true) {
        // The figure stays staged until everything is wired, so the health component wakes with
        // its handler, materials and death listener already in place.
        figure = world->CreateStaged(type == CharacterTypes::AI ? "Enemy" : "Player");
        character = figure->AddComponent<game::Character>();
        character->characterType = type;
        controller = figure->AddComponent<CharacterController>();
        brain = figure->AddComponent<Brain>();
        model.Build(*world, *figure, true);
        health = figure->AddComponent<CharacterHeartHealth>();
        if (withHandler) {
            auto* handler = figure->AddComponent<game::ModelMaterialHandler>();
            handler->modelObject = model.root;
            health->materialHandler = handler;
        }
        health->skinnedMesh = model.parts[0];
        health->transparentMat = model.blink;
        health->deadMat = model.dissolve;
        // Counts how often the death event is raised, so a test can tell one death from two.
        health->OnDeath.AddListener([this](game::Character*) { ++deaths; });
        world->Awaken(*figure);
        // Set after waking, so this is the condition the test starts from. An enemy begins in
        // Normal and shows Born only once the first frame has run.
        character->characterState = type == CharacterTypes::AI
                                        ? CharacterConditions::Normal
                                        : CharacterConditions::ControlledMovement;
    }
    // Looks at part 0 alone and relies on the blink material being the one with the "Transparent"
    // shader.
    bool Blinking() const { return model.ShaderOf(0) == "Transparent"; }
    // The dissolve amount as part 1 resolves it: 1 is the start of a fade-in, 0 a whole figure,
    // and a death runs the other way.
    float Level() const { return model.parts[1]->ResolvedFloat("_Level"); }
};

// Ten flashes in 2.5 s make twenty waits of 0.125 s, half of them showing the blink material. The
// test samples every frame and counts changes from the own look to the blink.
TEST_F(HeartHealth, AHitBlinksTenTimesInTwoAndAHalfSecondsThenTheOwnLookIsBack) {
    Build(CharacterTypes::Player);
    health->OnDamage(1);
    int offs = 0;
    bool was = false;
    double blinkEnd = 0;
    // Runs half a second past the expected end, so an eleventh flash or a late end would be seen.
    // The state is read before each Step, and a blink already showing at t = 0 counts as the first
    // flash.
    for (double t = 0; t < 3; t += kDt) {
        const bool now = Blinking();
        offs += now && !was;
        was = now;
        // Keeps the last sampled time at which the player was still invincible, which is the
        // length of the blink.
        if (health->IsInvincible()) blinkEnd = t;
        Step();
    }
    EXPECT_EQ(offs, 10);
    // Each of the twenty waits ends on the first frame after its time: up to a frame late.
    EXPECT_NEAR(blinkEnd, 2.5, 20 * kDt);
    EXPECT_FALSE(Blinking());
    EXPECT_EQ(model.ColourOf(2), (Color{0.1f, 0.1f, 0.1f, 1})) << "every part its own colour";
}

// Health starts at 8. The shield absorbs the first hit, the second falls inside the blink and
// changes nothing, and the third comes 2.6 s after the first, when the blink is over, so 8 - 3 =
// 5.
TEST_F(HeartHealth, ThePlayerIgnoresHitsWhileBlinkingAndTakesThemAfter) {
    Build(CharacterTypes::Player);
    health->DefenseBuff();
    health->OnDamage(1);  // absorbed by the shield, but it still starts the blink
    RunFor(1);
    health->OnDamage(3);
    EXPECT_EQ(health->currentHealth, 8);
    EXPECT_EQ(health->DefenseAcount, 9) << "an ignored hit does not count against the shield";
    // Takes away all that is left of the shield by hand, so the last hit is stopped by nothing but
    // a blink that failed to end.
    health->DefenseBuffStop();
    health->DefenseAcount = 0;
    health->invulnerable = false;
    RunFor(1.6);
    health->OnDamage(3);
    EXPECT_EQ(health->currentHealth, 5);
}

// Both hits land in the same frame and both count, 8 - 1 - 1 = 6, because a frozen player gets no
// blink and so no invincibility.
TEST_F(HeartHealth, AFrozenPlayerTakesTheHitWithoutBlinkingSoTheNextCountsToo) {
    Build(CharacterTypes::Player);
    character->characterState = CharacterConditions::Frozen;
    health->OnDamage(1);
    EXPECT_FALSE(health->IsInvincible());
    health->OnDamage(1);
    EXPECT_EQ(health->currentHealth, 6);
}

// The second hit lands 2 s into the blink and still costs a point, 8 - 2 = 6. The last check is
// 2.55 s after the first hit; a restarted blink would run until 4.5 s.
TEST_F(HeartHealth, AnEnemyTakesEveryHitAndItsBlinkIsNotRestarted) {
    Build(CharacterTypes::AI);
    RunFor(2.1);  // past the spawn fade-in
    health->OnDamage(1);
    RunFor(2);
    health->OnDamage(1);
    EXPECT_EQ(health->currentHealth, 6);
    RunFor(0.55);
    EXPECT_FALSE(health->IsInvincible()) << "the blink runs 2.5 s from the first hit";
}

// A hit of 8 takes the full health. The checks bracket the four seconds: half dissolved at 2 s,
// still there at 3.9 s, gone at 4.1 s.
TEST_F(HeartHealth, AKillingHitDissolvesTheEnemyForFourSecondsThenRemovesIt) {
    Build(CharacterTypes::AI);
    RunFor(2.1);
    // A Ref turns false once its object is removed, so it can be tested afterwards, when the raw
    // pointer may no longer be used.
    Ref<GameObject> enemy(figure);
    health->OnDamage(8);
    EXPECT_FALSE(health->IsInvincible());
    EXPECT_EQ(model.ShaderOf(0), "Dissolve");
    RunFor(2);
    EXPECT_NEAR(Level(), 0.5f, 0.01f);
    RunFor(1.9);
    EXPECT_TRUE(enemy && enemy->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(enemy) << "removed, not switched off";
    EXPECT_EQ(deaths, 1);
}

// The second kill and the extra hit come 1 s into the dissolve. The figure is on at 3.9 s and off
// at 4.1 s; a dissolve restarted by them would last until 5 s.
TEST_F(HeartHealth, ThePlayerIsSwitchedOffAfterItsDissolveAndDiesOnlyOnce) {
    Build(CharacterTypes::Player);
    health->Kill();
    RunFor(1);
    health->Kill();
    health->OnDamage(2);
    EXPECT_EQ(deaths, 1) << "a second kill in the same life raises nothing";
    RunFor(2.9);
    EXPECT_TRUE(figure->activeSelf()) << "the dissolve was not restarted by the second kill";
    RunFor(0.2);
    EXPECT_FALSE(figure->activeSelf());
}

// With no handler the shader stays "Toon" throughout, yet the condition changes and the removal
// keep the same 2 s and 4 s. The timing must therefore not hang on a material being shown.
TEST_F(HeartHealth, WithoutAHandlerTheTimingsStillRunUnseen) {
    Build(CharacterTypes::AI, false);
    Ref<GameObject> enemy(figure);
    Step();
    EXPECT_EQ(character->characterState, CharacterConditions::Born);
    RunFor(2.1);
    EXPECT_EQ(character->characterState, CharacterConditions::ControlledMovement);
    health->Kill();
    EXPECT_EQ(model.ShaderOf(0), "Toon");
    RunFor(4.1);
    EXPECT_FALSE(enemy);
}

// The level falls from 1 to 0 in 2 s, so it is near 0.5 after one. Born still holds at about 1.9 s
// and has ended by 2.05 s, when brain, mover and own look return together.
TEST_F(HeartHealth, AFreshEnemyFadesInForTwoSecondsWithBrainAndMoverOff) {
    Build(CharacterTypes::AI);
    Step();
    EXPECT_EQ(character->characterState, CharacterConditions::Born);
    EXPECT_FALSE(brain->enabled());
    EXPECT_FALSE(controller->enabled());
    EXPECT_EQ(model.ShaderOf(1), "Dissolve");
    EXPECT_GT(Level(), 0.95f);
    RunFor(1);
    EXPECT_NEAR(Level(), 0.5f, 0.02f);
    RunFor(0.9);
    EXPECT_EQ(character->characterState, CharacterConditions::Born);
    RunFor(0.15);
    EXPECT_EQ(character->characterState, CharacterConditions::ControlledMovement);
    EXPECT_TRUE(brain->enabled());
    EXPECT_TRUE(controller->enabled());
    EXPECT_EQ(model.ShaderOf(1), "Toon");
}

// The end of the fade-in may replace only the Born it set itself. Here Frozen stands in its place,
// so it is kept, while the brain is switched on all the same.
TEST_F(HeartHealth, TheFadeInLeavesAConditionThatOthersSetMeanwhile) {
    Build(CharacterTypes::AI);
    RunFor(1);
    character->characterState = CharacterConditions::Frozen;  // an ice spear, mid fade-in
    RunFor(1.1);
    EXPECT_EQ(character->characterState, CharacterConditions::Frozen);
    EXPECT_TRUE(brain->enabled());
}

// The fade-in would have ended at 2 s and the check is at 2.2 s, so a fade-in still running would
// have set the condition and the brain back. The death dissolve is then 1.2 s old and still
// showing.
TEST_F(HeartHealth, ADeathDuringTheFadeInEndsItForGood) {
    Build(CharacterTypes::AI);
    RunFor(1);
    health->Kill();
    RunFor(1.2);
    EXPECT_EQ(character->characterState, CharacterConditions::Dead);
    EXPECT_FALSE(brain->enabled()) << "a dead enemy's brain is not switched back on";
    EXPECT_EQ(model.ShaderOf(0), "Dissolve");
}

// The first reset comes 2 s into a blink. Two seconds later the old blink would be long over, so
// being invincible proves a new one, and that has ended after 2.6 s.
TEST_F(HeartHealth, ResurrectionRestartsARunningBlinkAndHealsTheDissolve) {
    Build(CharacterTypes::Player);
    health->OnDamage(1);
    RunFor(2);
    health->ResetComponent();
    RunFor(2);
    EXPECT_TRUE(health->IsInvincible()) << "a fresh 2.5 s blink replaced the old one";
    RunFor(0.6);
    EXPECT_FALSE(health->IsInvincible());
    health->Kill();
    RunFor(2);
    // Resetting a dead figure halfway through its dissolve starts no blink, brings back the own
    // look and sets the level to 0. The 3 s that follow pass the moment at which the dissolve
    // would have switched the figure off.
    health->ResetComponent();
    EXPECT_FALSE(health->IsInvincible()) << "a death clears the blink";
    EXPECT_EQ(model.ShaderOf(0), "Toon");
    EXPECT_FLOAT_EQ(Level(), 0);
    RunFor(3);
    EXPECT_TRUE(figure->activeSelf()) << "the stopped dissolve no longer switches it off";
}

}  // namespace
}  // namespace arena::test
