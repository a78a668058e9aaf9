/*
 * Runs the advertisement service on simulated frames of 20 ms and compares the reports its
 * listener gets, written as strings, with the expected list in order. The usual path is
 * Initialize, Load, a wait, Show, and then an end by completion or skip; a show uses up the loaded
 * advertisement. The service is reached through static calls but lives as long as the world: it
 * outlasts a scene change, and a new world starts with a fresh one. Tests let at least one frame
 * pass before they read the reports that a call causes.
 */
#include "engine/ads/AdPanelView.h"
#include "engine/ads/Advertisement.h"
#include "engine/ads/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

/// Records every report as "What:placement:detail".
class AdListener : public Component,
                   public IAdsInitializationListener,
                   public IAdsLoadListener,
                   public IAdsShowListener {
public:
    std::vector<std::string> heard;
    // Looks the enumerator up in its name table by value, so the table has to follow the order of
    // the enum, counted from zero.
    template <class E>
    static std::string Name(E e) {
        return EnumNames<E>::names[std::size_t(e)];
    }
    void OnInitializationComplete() override { heard.push_back("InitComplete"); }
    void OnInitializationFailed(AdsInitializationError e, const std::string&) override {
        heard.push_back("InitFailed:" + Name(e));
    }
    void OnAdLoaded(const std::string& p) override { heard.push_back("Loaded:" + p); }
    void OnAdFailedToLoad(const std::string& p, AdsLoadError e, const std::string&) override {
        heard.push_back("LoadFailed:" + p + ":" + Name(e));
    }
    void OnShowFailure(const std::string& p, AdsShowError e, const std::string&) override {
        heard.push_back("ShowFailed:" + p + ":" + Name(e));
    }
    void OnShowStart(const std::string& p) override { heard.push_back("Start:" + p); }
    void OnShowClick(const std::string& p) override { heard.push_back("Click:" + p); }
    void OnShowComplete(const std::string& p, AdsShowCompletionState s) override {
        heard.push_back("Complete:" + p + ":" + Name(s));
    }
};

const std::string kRewarded = "Rewarded_Android";

/// A listener and the service at its default settings: 0.2 s to initialise, 0.5 s to load,
/// rewarded advertisements of 15 s that may be skipped after 5 s.
class Ads : public WorldTestContext {
protected:
    static constexpr double kFrame = 0.02;
    // Made while the fixture is being constructed, so the base class must have a world by then.
    // The world owns the listener's object: a test that replaces the world or its scene has to
    // make a new listener.
    AdListener* listener = Make("AdsButton")->AddComponent<AdListener>();

    void Run(double seconds) { RunFor(seconds, kFrame); }
    // Load is called before initialising has finished, and its report still comes second. The two
    // delays add up to 0.7 s, so 0.8 s covers both. Reading the reports also clears them, and a
    // test starts with none. A failed ASSERT leaves only this helper, not the test that called it.
    void Ready() {
        Advertisement::Initialize("1234567", true, listener);
        Advertisement::Load(kRewarded, listener);
        Run(0.8);
        ASSERT_EQ(Heard(), (std::vector<std::string>{"InitComplete", "Loaded:" + kRewarded}));
    }
    // Hands over the reports and forgets them, so each check sees only what came in since the last
    // one.
    std::vector<std::string> Heard() {
        auto h = listener->heard;
        listener->heard.clear();
        return h;
    }
};

TEST_F(Ads, WatchedToTheEndCompletes) {
    Ready();
    // A scale other than the usual 1 shows that the old value is put back, not just a default.
    Time::SetTimeScale(0.5f);
    Advertisement::Show(kRewarded, listener);
    EXPECT_TRUE(Advertisement::isShowing());
    EXPECT_EQ(Time::TimeScale(), 0) << "the game stands still behind the panel";
    Step(1, kFrame);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Start:" + kRewarded}));
    // The time scale is 0 here, yet the advertisement runs on: its countdown follows real time,
    // not game time. 15 s less 10 s leaves 5.
    Run(10);
    AdPanel p = Advertisement::panel();
    EXPECT_TRUE(p.visible);
    EXPECT_NEAR(p.remaining, 5, 0.05f);
    EXPECT_TRUE(p.canSkip);
    Run(5.1);
    EXPECT_FALSE(Advertisement::panel().visible);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Complete:" + kRewarded + ":Completed"}));
    EXPECT_EQ(Time::TimeScale(), 0.5f) << "the time scale from before the advertisement";
    Advertisement::Show(kRewarded, listener);
    Step(1, kFrame);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ShowFailed:" + kRewarded + ":NotReady"}))
        << "a shown advertisement must be loaded again";
}

// The panel the player sees: shown while the advertisement shows, its countdown, and the skip
// button that works only once the service allows skipping.
TEST_F(Ads, ThePanelShowsTheCountdownAndSkipsOnlyWhenAllowed) {
    Ready();
    // The test makes no panel itself; exactly one has to be there once the service is running.
    auto views = world->FindComponents<AdPanelView>(true);
    ASSERT_EQ(views.size(), 1u);
    const Transform& root = views[0]->transform();
    // The paths are the names of the panel's children, so a part renamed there has to be renamed
    // here.
    auto part = [&](const char* path) { return &root.Find(path)->gameObject(); };
    GameObject* panel = part("Panel");
    EXPECT_FALSE(panel->activeSelf());
    Advertisement::Show(kRewarded, listener);
    Run(2);
    EXPECT_TRUE(panel->activeSelf());
    auto* skip = part("Panel/Skip")->GetComponent<Button>();
    // Two seconds in, 15 - 2 = 13 remain of the advertisement and 5 - 2 = 3 until it may be
    // skipped.
    EXPECT_EQ(part("Panel/Countdown")->GetComponent<Text>()->text, "廣告剩餘 13 秒");
    EXPECT_EQ(part("Panel/Skip/Label")->GetComponent<Text>()->text, "3 秒後可跳過");
    skip->Press();
    Run(0.1);
    EXPECT_TRUE(Advertisement::isShowing()) << "too early to skip";
    // Brings the total to 2 + 0.1 + 3.5 = 5.6 s, past the 5 s from which skipping is allowed.
    Run(3.5);
    ASSERT_TRUE(skip->interactable);
    skip->Press();
    Run(0.1);
    EXPECT_FALSE(Advertisement::isShowing());
    EXPECT_FALSE(panel->activeSelf());
    auto heard = Heard();
    // Only the last report is checked, because the one for the start is still in the list.
    EXPECT_EQ(heard.back(), "Complete:" + kRewarded + ":Skipped");
}

TEST_F(Ads, SkippedOnlyOnceAllowed) {
    Ready();
    Advertisement::Show(kRewarded, listener);
    Run(2);
    EXPECT_FALSE(Advertisement::Skip()) << "too early";
    EXPECT_NEAR(Advertisement::panel().skipIn, 3, 0.05f);
    // A click is reported but does not end the advertisement, which stays up until the skip at 5.1
    // s.
    Advertisement::Click();
    Run(3.1);
    EXPECT_TRUE(Advertisement::Skip());
    Step(1, kFrame);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Start:" + kRewarded, "Click:" + kRewarded,
                                                 "Complete:" + kRewarded + ":Skipped"}));
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(Ads, ScriptedOutcomes) {
    struct Case {
        const char* script;
        std::vector<std::string> after;
    };
    // A script decides how a show ends. A skip needs a time after the 5 s limit, a click still
    // lets the advertisement run to its end, and a failure is reported without a start. The last
    // script names another placement, so the show of this one runs as if there were no script.
    const Case cases[] = {
        {R"({"shows": [{"outcome": "Skip", "at": 6}]})",
         {"Start:" + kRewarded, "Complete:" + kRewarded + ":Skipped"}},
        {R"({"shows": [{"outcome": "Click", "at": 1}]})",
         {"Start:" + kRewarded, "Click:" + kRewarded, "Complete:" + kRewarded + ":Completed"}},
        {R"({"shows": [{"placement": "Rewarded_Android", "outcome": "Fail", "error": "VideoPlayerError"}]})",
         {"ShowFailed:" + kRewarded + ":VideoPlayerError"}},
        {R"({"shows": [{"placement": "Interstitial_iOS", "outcome": "Fail"}]})",
         {"Start:" + kRewarded, "Complete:" + kRewarded + ":Completed"}},
    };
    Advertisement::Initialize("1234567", true, listener);
    for (const Case& c : cases) {
        Advertisement::Script(Json::parse(c.script));
        Advertisement::Load(kRewarded, listener);
        Run(0.8);
        // Drops the reports of initialising and loading, so that the comparison below holds only
        // those of the show.
        Heard();
        Advertisement::Show(kRewarded, listener);
        Run(16);
        EXPECT_EQ(Heard(), c.after) << c.script;
        EXPECT_FALSE(Advertisement::isShowing());
    }
}

TEST_F(Ads, FailuresAreReported) {
    struct Case {
        const char* what;
        const char* script;
        std::string gameId;
        bool testMode;
        std::string placement;
        std::vector<std::string> heard;
    };
    // A load after a failed initialisation fails too, with Initialization as its error, so those
    // cases expect two reports.
    const Case cases[] = {
        {"no ad network outside test mode",
         "{}",
         "1234567",
         false,
         kRewarded,
         {"InitFailed:InternalError", "LoadFailed:" + kRewarded + ":Initialization"}},
        {"no game id",
         "{}",
         "",
         true,
         kRewarded,
         {"InitFailed:InvalidArgument", "LoadFailed:" + kRewarded + ":Initialization"}},
        {"scripted initialisation failure",
         R"({"initialization": {"fail": "AdBlockerDetected"}})",
         "1",
         true,
         kRewarded,
         {"InitFailed:AdBlockerDetected", "LoadFailed:" + kRewarded + ":Initialization"}},
        {"no fill",
         R"({"loads": [{"fail": "NoFill", "delay": 2}]})",
         "1",
         true,
         kRewarded,
         {"InitComplete", "LoadFailed:" + kRewarded + ":NoFill"}},
        {"unknown placement",
         "{}",
         "1",
         true,
         "Banner_Android",
         {"InitComplete", "LoadFailed:Banner_Android:InvalidArgument"}},
    };
    for (const Case& c : cases) {
        // The old world goes first: assigning a new one directly would build it while the old one
        // still lived.
        world.reset();  // a fresh world, and with it a fresh service, for each case
        world = std::make_unique<World>();
        listener = Make("AdsButton")->AddComponent<AdListener>();
        // The script has to be in place before Initialize, because one of the cases scripts the
        // initialisation itself.
        Advertisement::Script(Json::parse(c.script));
        Advertisement::Initialize(c.gameId, c.testMode, listener);
        Advertisement::Load(c.placement, listener);
        // Long enough for the slowest case: 0.2 s to initialise and a scripted load delay of 2 s.
        Run(3);
        EXPECT_EQ(Heard(), c.heard) << c.what;
        Advertisement::Show(c.placement, listener);
        Run(0.1);
        std::vector<std::string> shown = Heard();
        ASSERT_EQ(shown.size(), 1u) << c.what;
        // Tests for a prefix. The error after the placement is left open, since the cases fail for
        // different reasons.
        EXPECT_EQ(shown[0].rfind("ShowFailed:" + c.placement, 0), 0u) << c.what;
    }
}

TEST_F(Ads, ShowBeforeInitialisingOrWhileShowingFails) {
    Advertisement::Show(kRewarded, listener);
    Step(1, kFrame);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ShowFailed:" + kRewarded + ":NotInitialized"}));
    Ready();
    // The second placement is loaded as well, so that its show can fail only because another is
    // running and not because it is not ready.
    Advertisement::Load("Interstitial_Android", listener);
    Run(0.6);
    Heard();
    Advertisement::Show(kRewarded, listener);
    Advertisement::Show("Interstitial_Android", listener);
    Step(1, kFrame);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"Start:" + kRewarded,
                                                 "ShowFailed:Interstitial_Android:AlreadyShowing"}))
        << "reports come in the order they were caused";
}

TEST_F(Ads, ListenerGoneBeforeItsReportIsSkipped) {
    Advertisement::Initialize("1234567", true, listener);
    // The report of initialising falls due after 0.2 s, when its listener no longer exists. The
    // service has to drop the report and still finish initialising.
    world->Destroy(&listener->gameObject());
    Run(1);
    EXPECT_TRUE(Advertisement::isInitialized());
}

TEST_F(Ads, ServiceSurvivesSceneChanges) {
    Ready();
    world->ReplaceActiveScene("Next");
    AdListener* next = Make("AdsButton")->AddComponent<AdListener>();
    // Shown without a new Load: the advertisement loaded in the old scene is still ready. The old
    // listener went with its scene, so the reports go to a new one.
    Advertisement::Show(kRewarded, next);
    Run(15.1);
    EXPECT_EQ(next->heard.back(), "Complete:" + kRewarded + ":Completed");
}

TEST_F(Ads, BadScriptsAreRefused) {
    // In turn: not an object, an unknown outcome, loads that are not a list, and an error that is
    // not a name. Below, a placement whose advertisement has no length is refused as well.
    for (const char* bad :
         {R"([])", R"({"shows": [{"outcome": "Explode"}]})", R"({"loads": {"fail": "NoFill"}})",
          R"({"initialization": {"fail": 3.5}})"})
        EXPECT_THROW(Advertisement::Script(Json::parse(bad)), FieldError) << bad;
    EXPECT_THROW(
        AdServiceSettings::FromJson(Json::parse(R"({"placements": {"X": {"length": 0}}})")),
        FieldError);
}

TEST(PlatformQuery, DesktopByDefaultAndOverridable) {
    World w;
    EXPECT_FALSE(Platform::IsMobile());
    EXPECT_FALSE(Platform::IsIPhoneOrIPad());
    // The override belongs to the current world, which is why a world is made first.
    Platform::SetOverride(RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(Platform::IsMobile());
    EXPECT_TRUE(Platform::IsIPhoneOrIPad());
    Platform::SetOverride(RuntimePlatform::Android);
    EXPECT_TRUE(Platform::IsMobile());
    EXPECT_FALSE(Platform::IsIPhoneOrIPad());
}

TEST(PlatformQuery, OverrideEndsWithTheWorld) {
    {
        World w;
        Platform::SetOverride(RuntimePlatform::Android);
    }
    // The first world ended with its block, and this one must not inherit its override.
    World w;
    EXPECT_FALSE(Platform::IsMobile());
}

}  // namespace
}  // namespace arena::test
