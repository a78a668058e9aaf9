// The advertisement buttons on the local advertising service: a rewarded button grants once per
// advertisement watched to the end and nothing for a skipped or failed one (it comes back
// instead), an interstitial completes whatever the outcome; each button holds one click
// listener, takes no press while its advertisement shows and gives its listeners up when it
// is destroyed; the coin reward and the revival's countdown behind an advertisement.

#include "engine/ads/Advertisement.h"
#include "game/frontend/AddMoney.h"
#include "game/run/AdsInitializer.h"
#include "game/run/InterstitialAdsButton.h"
#include "game/run/RewardedAdsButton.h"
#include "support/RunTestContext.h"

namespace arena::test {
namespace {

using game::InterstitialAdsButton;
using game::RewardedAdsButton;

/// Starts the advertising service as a scene's initializer does.
void StartAds(World& world) {
    GameObject* g = world.CreateStaged("Ads");
    g->AddComponent<game::AdsInitializer>()->androidGameId = "1234567";
    world.Awaken(*g);
}

/// Counts the completions an advertisement button raises.
class Reward : public Component {
public:
    int times = 0;
    void Grant() { ++times; }
};

/// The service started by an initializer, and a button with an advertisement component on it.
class AdButtons : public WorldTestContext {
protected:
    static constexpr double kFrame = 0.02;
    Button* button = nullptr;
    Reward* reward = nullptr;

    void SetUp() override {
        StartAds(*world);
        reward = Make("Reward")->AddComponent<Reward>();
    }
    template <class Ad>
    Ad* MakeButton(const std::function<void(Ad&)>& setUp = {}) {
        GameObject* g = world->CreateStaged("AdButton");
        button = g->AddComponent<Button>();
        auto* ad = g->AddComponent<Ad>();
        ad->showAdButton = button;
        ad->OnShowCompleteEvent.AddListener(reward, &Reward::Grant);
        if (setUp) setUp(*ad);
        world->Awaken(*g);
        Run(1);  // initialised and loaded
        return ad;
    }
    void Run(double seconds) { RunFor(seconds, kFrame); }
    void Script(const char* outcome) {
        Advertisement::Script(
            Json::parse(std::string(R"({"shows": [{"outcome": ")") + outcome + R"("}]})"));
    }
};

TEST_F(AdButtons, ARewardedAdRewardsOnlyWhenWatchedToTheEndAndNeverCostsAFailedOne) {
    struct Case {
        const char* outcome;
        int rewards;
        bool loadAnother, clickableAfter;
    };
    const Case cases[] = {
        {"Watch", 1, false, false},  // the last advertisement: the button stays off
        {"Watch", 1, true, true},
        {"Skip", 0, false, true},  // nothing granted, and the reward is still to be had
        {"Fail", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outcome << (c.loadAnother ? ", load another" : ""));
        reward->times = 0;
        auto* ad = MakeButton<RewardedAdsButton>(
            [&](RewardedAdsButton& a) { a.loadAnotherAd = c.loadAnother; });
        ASSERT_TRUE(button->interactable) << "clickable once loaded";
        Script(c.outcome);
        button->Press();
        EXPECT_FALSE(button->interactable) << "not clickable while it shows";
        button->Press();  // a second press while it shows
        Run(16);
        EXPECT_EQ(reward->times, c.rewards);
        EXPECT_FALSE(ad->IsShowing());
        Run(1);
        EXPECT_EQ(button->interactable, c.clickableAfter);
        Run(20);
        EXPECT_EQ(reward->times, c.rewards) << "a reward once per completion";
        world->DestroyImmediate(&ad->gameObject());
    }
}

TEST_F(AdButtons, EachLoadKeepsOneListenerAndDestructionRemovesIt) {
    auto* ad = MakeButton<RewardedAdsButton>([](RewardedAdsButton& a) { a.loadAnotherAd = true; });
    ad->LoadAd();
    ad->LoadAd();
    Run(1);
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    Script("Watch");
    button->Press();
    Run(16);
    EXPECT_EQ(reward->times, 1) << "one click shows once and rewards once";
    Run(1);
    EXPECT_EQ(button->onClick.ListenerCount(), 1u) << "the reload after a completion adds none";
    world->DestroyImmediate(ad);
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
}

TEST_F(AdButtons, ACompletionForAnotherPlacementIsIgnored) {
    auto* ad = MakeButton<RewardedAdsButton>();
    ad->OnShowComplete("Rewarded_iOS", AdsShowCompletionState::Completed);
    ad->OnShowComplete(ad->adUnitId, AdsShowCompletionState::Completed);  // nothing was shown
    EXPECT_EQ(reward->times, 0);
}

TEST_F(AdButtons, AnInterstitialCompletesOnceWhateverTheOutcome) {
    for (const char* outcome : {"Watch", "Skip", "Fail"}) {
        SCOPED_TRACE(outcome);
        reward->times = 0;
        auto* ad = MakeButton<InterstitialAdsButton>();
        Script(outcome);
        button->Press();
        if (std::string(outcome) != "Fail") {
            EXPECT_FALSE(button->interactable);
        }
        button->Press();
        Run(6);
        EXPECT_EQ(reward->times, 1);
        EXPECT_TRUE(button->interactable);
        world->DestroyImmediate(ad);
        EXPECT_EQ(button->onClick.ListenerCount(), 0u);
    }
}

TEST_F(AdButtons, AnInterstitialWithoutAdvertisementsCompletesOnTheFirstClick) {
    MakeButton<InterstitialAdsButton>([](InterstitialAdsButton& a) { a.loadAd = false; });
    button->Press();
    EXPECT_EQ(reward->times, 1);
    EXPECT_FALSE(Advertisement::isShowing());
}

TEST_F(AdButtons, TheCoinRewardSwitchesTheButtonOffWhenItsUsesAreSpent) {
    GameObject* stats = world->CreateStaged("PlayerStats");
    auto* record = stats->AddComponent<game::PlayerStats>();
    world->Awaken(*stats);
    record->GetPlayerData().coins = 0;
    game::AddMoney* coins = nullptr;
    MakeButton<RewardedAdsButton>([&](RewardedAdsButton& a) {
        a.loadAnotherAd = true;
        coins = a.gameObject().AddComponent<game::AddMoney>();
        coins->money = 500;
        coins->LookTime = 2;
        a.OnShowCompleteEvent.AddListener(coins, &game::AddMoney::AddM);
    });
    for (int i = 0; i < 3; ++i) {
        Script("Watch");
        button->Press();  // the third is refused: the button is off
        Run(17);
    }
    EXPECT_EQ(record->GetPlayerData().coins, 1000);
    EXPECT_FALSE(button->interactable);
}

/// The revival offer of a level.
class RevivalBehindAnAd : public RunTestContext {};

TEST_F(RevivalBehindAnAd, TheCountdownHoldsWhileAnAdvertisementShows) {
    BuildLevel();
    StartAds(*world);
    Step();
    RunFor(1);
    Advertisement::Load("Rewarded_Android");
    RunFor(1);
    playerHealth()->OnDamage(8);
    Step();
    RunFor(3);
    Advertisement::Show("Rewarded_Android");
    ASSERT_TRUE(Advertisement::isShowing());
    RunFor(15.2);  // longer than the whole offer
    EXPECT_FALSE(Advertisement::isShowing());
    EXPECT_TRUE(revival->gameObject().activeSelf()) << "the offer was lost to the advertisement";
    EXPECT_EQ(revival->Number->text, "7");
    RunFor(7.2);
    EXPECT_FALSE(revival->gameObject().activeSelf());
    EXPECT_TRUE(settlement->gameObject().activeSelf());
}

}  // namespace
}  // namespace arena::test
