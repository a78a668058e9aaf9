// Character health: damage and death, the death event, the shield's ten hits and 30 s, the heal
// over time's six capped steps, recovery, the HUD icon thresholds, and resurrection.

#include "game/health/IContactWeapon.h"
#include "support/RunTestContext.h"

namespace arena::test {
namespace {

using game::CharacterConditions;
using game::CharacterHealth;
using game::CharacterTypes;

/// A single figure with health, on its own or as the player of a level HUD.
class Health : public WorldTestContext {
protected:
    // Members are initialised in the order declared, so the figure, barrier and effect must stand
    // above health, whose AddHealth uses all three.
    GameObject* figure = Make("Figure");
    game::Character* character = figure->AddComponent<game::Character>();
    GameObject* barrier = Make("Barrier", &figure->transform());
    GameObject* effect = Make("HealthEffect", &figure->transform());
    CharacterHealth* health = AddHealth();
    // Set after AddHealth has added its listener, which is harmless because the listener touches
    // the counter only at a death.
    int deaths = 0;

    CharacterHealth* AddHealth() {
        auto* h = figure->AddComponent<CharacterHealth>();
        h->Barrier = barrier;
        h->HealthEffect = effect;
        // Both markers start hidden, so one found active later was shown by a buff.
        barrier->SetActive(false);
        effect->SetActive(false);
        h->OnDeath.AddListener([this](game::Character*) { ++deaths; });
        return h;
    }
    void Hits(int count, int damage = 1) {
        for (int i = 0; i < count; ++i) health->OnDamage(damage);
    }
};

TEST_F(Health, AHitBelowZeroKillsOnceAndLeavesExactlyZero) {
    health->currentHealth = 2;
    // 2 - 3 would be -1; the result is held at 0.
    health->OnDamage(3);
    EXPECT_EQ(health->currentHealth, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(character->characterState, CharacterConditions::Dead);
    EXPECT_FALSE(figure->activeSelf());  // a player is switched off, to be revived
}

TEST_F(Health, NegativeDamageNeverHeals) {
    // A fresh figure has 8 health, and a negative amount counts as 0.
    health->OnDamage(-5);
    EXPECT_EQ(health->currentHealth, 8);
}

TEST_F(Health, TheDeadTakeNoHitAndDieOncePerLife) {
    int hits = 0;
    health->OnHit.AddListener([&](int) { ++hits; });
    health->Kill();
    health->OnDamage(1);
    health->OnDamage(50);
    health->Kill();
    EXPECT_EQ(deaths, 1) << "a second raise scored the death twice and dropped a second item";
    // Covers Kill as well as the later hits: none of them may raise OnHit.
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(health->currentHealth, 0);
    // Death switched the player off, so a revival turns the object on and then resets its health,
    // which also allows the next death to be announced.
    figure->SetActive(true);
    health->ResetComponent();
    health->OnDamage(8);
    EXPECT_EQ(deaths, 2) << "a new life can end again";
}

TEST_F(Health, EveryHitOnTheLivingIsAnnouncedWithWhatItTook) {
    std::vector<int> hits;
    health->OnHit.AddListener([&](int amount) { hits.push_back(amount); });
    health->OnDamage(2);
    health->OnDamage(-3);
    health->DefenseBuff();
    health->OnDamage(4);
    // A hit is announced even when it takes nothing: -3 counts as 0, and the shield turns 4 into
    // 0.
    EXPECT_EQ(hits, (std::vector<int>{2, 0, 0}));
}

TEST_F(Health, DeadEnemyLosesItsListenersAndGoesAfterTwoAndAHalfSeconds) {
    // The type decides what death does: a player is switched off, while an enemy stays active for
    // 2.5 s and is then destroyed.
    character->characterType = CharacterTypes::AI;
    Ref<GameObject> ref(figure);
    health->OnDamage(8);
    EXPECT_EQ(deaths, 1);
    // The listeners go only after the event was raised, since the death above was still counted.
    EXPECT_EQ(health->OnDeath.ListenerCount(), 0u);
    EXPECT_TRUE(figure->activeSelf());
    RunFor(2.4);
    EXPECT_TRUE(ref);
    RunFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(Health, ShieldAbsorbsTenHitsAndTheEleventhHurts) {
    health->DefenseBuff();
    EXPECT_TRUE(barrier->activeSelf());
    // Nine hits leave the shield up. The tenth is still absorbed and ends it, so only the eleventh
    // costs health.
    Hits(9);
    EXPECT_TRUE(barrier->activeSelf());
    Hits(1);
    EXPECT_EQ(health->currentHealth, 8);
    EXPECT_FALSE(barrier->activeSelf());
    EXPECT_FALSE(health->invulnerable);
    Hits(1);
    EXPECT_EQ(health->currentHealth, 7);
}

TEST_F(Health, ShieldEndsAfterThirtySecondsAndARestartGivesTenFreshHits) {
    health->DefenseBuff();
    RunFor(20);
    Hits(5);
    // A second call refills the hits and restarts the clock: 29.9 s later, 49.9 s after the first
    // call, the shield still holds.
    health->DefenseBuff();
    EXPECT_EQ(health->DefenseAcount, 10);
    RunFor(29.9);
    EXPECT_TRUE(health->invulnerable);
    RunFor(0.2);
    EXPECT_FALSE(health->invulnerable);
    EXPECT_FALSE(barrier->activeSelf());
}

TEST_F(Health, ShieldWithoutItsTimerLastsUntilItsHitsAreUsed) {
    health->DefenseBuff();
    // Stops the timer but not the shield, so 40 s pass without ending it and only ten hits do.
    health->DefenseBuffStop();
    RunFor(40);
    EXPECT_TRUE(health->invulnerable);
    Hits(10);
    EXPECT_FALSE(health->invulnerable);
}

TEST_F(Health, HealOverTimeGivesSixStepsCappedAtEight) {
    health->currentHealth = 1;
    // The first step comes at once, 1 to 2, and five more follow 5 s apart, giving 7 after 25 s.
    // The effect stays one interval longer, until 30 s.
    health->Hell();
    EXPECT_EQ(health->currentHealth, 2);
    EXPECT_TRUE(effect->activeSelf());
    RunFor(25.1);
    EXPECT_EQ(health->currentHealth, 7);
    EXPECT_TRUE(effect->activeSelf());
    RunFor(5);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(health->currentHealth, 7);
}

TEST_F(Health, HealAtSevenReachesEightAndStays) {
    health->currentHealth = 7;
    health->Hell();
    RunFor(26);
    EXPECT_EQ(health->currentHealth, 8);
}

TEST_F(Health, HealStoppedKeepsItsEffectShown) {
    health->currentHealth = 1;
    health->Hell();
    // Stopping prevents further steps but does not hide the effect.
    health->HellStop();
    RunFor(10);
    EXPECT_EQ(health->currentHealth, 2);
    EXPECT_TRUE(effect->activeSelf());
}

TEST_F(Health, RecoveryIsCappedAtEightNotTheMaximum) {
    health->maximunHealth = 20;
    health->currentHealth = 6;
    // 6 + 5 would be 11, within the maximum of 20, yet recovery stops at 8.
    health->HealthRecovery(5);
    EXPECT_EQ(health->currentHealth, 8);
}

TEST_F(Health, ResurrectionRestoresHealthAndEndsBothBuffs) {
    health->DefenseBuff();
    health->Hell();
    health->Kill();
    figure->SetActive(true);
    health->ResetComponent();
    EXPECT_EQ(health->currentHealth, 8);
    EXPECT_FALSE(health->invulnerable);
    EXPECT_FALSE(barrier->activeSelf());
    EXPECT_FALSE(effect->activeSelf());
    RunFor(6);
    EXPECT_EQ(health->currentHealth, 8);
}

/// A weapon that hurts by touch, as the weapons room will build it.
class Bite : public Component, public game::IContactWeapon {};

// Health finds the weapon through the IContactWeapon interface, so any component that implements
// it is switched off at death and on again by ResetComponent.
TEST_F(Health, TheContactWeaponIsOffFromDeathToResurrection) {
    character->characterType = CharacterTypes::AI;
    auto* bite = figure->AddComponent<Bite>();
    health->OnDamage(8);
    EXPECT_FALSE(bite->enabled()) << "a dead enemy hurts nobody it touches";
    health->ResetComponent();
    EXPECT_TRUE(bite->enabled());
}

TEST_F(Health, AnEnemyBarStaysHiddenUntilTheFirstHit) {
    GameObject* barObject = Make("Bar");
    auto* bar = barObject->AddComponent<game::UIProgressBar>();
    // The bar is hidden at creation: build the enemy with its bar set, as a template would.
    GameObject* staged = world->CreateStaged("Enemy");
    staged->AddComponent<game::Character>()->characterType = CharacterTypes::AI;
    staged->AddComponent<CharacterHealth>()->healthBar = bar;
    world->Awaken(*staged);
    EXPECT_FALSE(barObject->activeSelf());
    // One point of damage leaves the enemy alive, so the bar appears because of the hit and not
    // through a death.
    staged->GetComponent<CharacterHealth>()->OnDamage(1);
    EXPECT_TRUE(barObject->activeSelf());
}

// The health left after the hit and the sprite names the HUD must then show.
struct IconCase {
    int health;
    const char* background;
    const char* foreground;
};

class HealthIcon : public RunTestContext, public ::testing::WithParamInterface<IconCase> {};

TEST_P(HealthIcon, ShowsThePairForTheHealth) {
    BuildLevel();
    Step();
    // Starts one point higher and takes a real hit, so the icon changes through the damage path.
    // For 8 this writes 9 directly; for 0 the hit is fatal and the icon must still update.
    playerHealth()->currentHealth = GetParam().health + 1;
    playerHealth()->OnDamage(1);
    EXPECT_EQ(hud->HealthBG->sprite.name, GetParam().background);
    EXPECT_EQ(hud->Health->sprite.name, GetParam().foreground);
}

// The values sit at both ends of each band: 8 to 5 is high, 4 to 3 half and 2 to 0 low.
INSTANTIATE_TEST_SUITE_P(
    CharacterHealth, HealthIcon,
    ::testing::Values(IconCase{8, "HighBG", "High"}, IconCase{5, "HighBG", "High"},
                      IconCase{4, "HelfBG", "Helf"}, IconCase{3, "HelfBG", "Helf"},
                      IconCase{2, "LowBG", "Low"}, IconCase{0, "LowBG", "Low"}),
    [](const auto& info) { return "Health" + std::to_string(info.param.health); });

}  // namespace
}  // namespace arena::test
