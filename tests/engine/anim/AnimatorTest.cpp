/*
 * Steps an Animator through small state graphs given as JSON and checks which state it is in, how
 * far it has played and what its parameters hold. Parameters are set between frames. A frame then
 * takes at most one transition, trying those from any state before the current state's own, each
 * group in the order listed. Normalised time counts play-throughs and also decides when exit times
 * are reached. The last tests run the shipped character's controller and feed in broken
 * definitions.
 */
#include "engine/anim/Animator.h"

#include "support/NoReferences.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

// The order of the transitions matters to the tests: Dead is listed before Attack among those from
// any state, and Run before Walk among those from Idle. Attack leaves by its exit time alone,
// while Spin needs both its exit time and Stop. The lengths enter the times the tests wait, so a
// changed length changes their numbers.
const char* kFigure = R"({
  "parameters": [
    {"name": "Walking", "type": "Bool"}, {"name": "Die", "type": "Bool"},
    {"name": "Atk", "type": "Trigger"}, {"name": "Stop", "type": "Bool"},
    {"name": "Speed", "type": "Float"}, {"name": "Weapon", "type": "Int", "default": 2}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "loop": true}, {"name": "Walk", "length": 0.8, "loop": true},
    {"name": "Run", "length": 0.5, "loop": true}, {"name": "Attack", "length": 0.5},
    {"name": "Spin", "length": 1, "loop": true}, {"name": "Dead", "length": 1}],
  "transitions": [
    {"from": "Any", "to": "Dead", "conditions": [{"parameter": "Die", "mode": "If"}]},
    {"from": "Any", "to": "Attack", "conditions": [{"parameter": "Atk", "mode": "If"}]},
    {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.5}]},
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walking", "mode": "If"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Walking", "mode": "IfNot"}]},
    {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.5}]},
    {"from": "Spin", "to": "Idle", "hasExitTime": true, "exitTime": 0.5,
     "conditions": [{"parameter": "Stop", "mode": "If"}]}]
})";

/// One animated figure on the game clock, 50 frames a second.
class Figure : public WorldTestContext {
protected:
    static constexpr double kFrame = 0.02;
    std::shared_ptr<AnimatorController> controller =
        AnimatorController::FromJson(Json::parse(kFigure));
    // Has to stay below the controller: members are initialised in the order they are declared,
    // and MakeAnimator reads the controller.
    Animator* anim = MakeAnimator("Figure");

    Animator* MakeAnimator(const std::string& name) {
        auto* a = Make(name)->AddComponent<Animator>();
        a->controller = controller;
        return a;
    }
    void Run(double seconds) { RunFor(seconds, kFrame); }
    bool In(const char* state) const { return anim->GetCurrentAnimatorStateInfo(0).IsName(state); }
    float Time() const { return anim->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

TEST_F(Figure, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_TRUE(In("Idle"));
    // A state answers to its bare name and to the name with its layer in front.
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    EXPECT_EQ(anim->GetInteger("Weapon"), 2);
    EXPECT_FALSE(anim->GetBool("Walking"));
}

TEST_F(Figure, TriggerFiresOnce) {
    anim->SetTrigger("Atk");
    anim->SetTrigger("Atk");  // set twice before use: still one attack
    Step(1, kFrame);
    EXPECT_TRUE(In("Attack"));
    // Attack lasts 0.5 s, or 25 frames, and its exit time is its full length. One more frame
    // leaves room for the transition.
    Run(0.52);
    EXPECT_TRUE(In("Idle")) << "the attack played through and left by its exit time";
    Run(1);
    EXPECT_TRUE(In("Idle")) << "the trigger was consumed by the transition into Attack";

    anim->SetTrigger("Atk");
    anim->ResetTrigger("Atk");
    Step(1, kFrame);
    EXPECT_TRUE(In("Idle")) << "a reset trigger fires nothing";
}

TEST_F(Figure, UnusedTriggerWaitsForATransitionThatTestsIt) {
    anim->SetBool("Die", true);
    anim->SetTrigger("Atk");
    Step(1, kFrame);
    ASSERT_TRUE(In("Dead")) << "Any -> Dead is listed first; it does not test the trigger";
    // Any -> Dead may not enter Dead again, so this frame gets as far as Any -> Attack, where the
    // trigger is still waiting.
    Step(1, kFrame);
    EXPECT_TRUE(In("Attack")) << "the trigger stayed set until a transition used it";
    Run(0.6);
    EXPECT_TRUE(In("Dead")) << "Die still holds, so Any -> Dead takes the figure back";
}

TEST_F(Figure, TransitionsOnBoolAndFloatConditions) {
    struct Case {
        const char* what;
        bool walking;
        float speed;
        const char* state;
    };
    const Case cases[] = {
        {"nothing set", false, 0, "Idle"},
        {"walking", true, 0, "Walk"},
        {"fast", false, 0.8f, "Run"},
        {"exactly at the threshold is not greater", false, 0.5f, "Idle"},
        {"both: the first listed transition wins", true, 0.8f, "Run"},
    };
    for (const Case& c : cases) {
        // Puts the default state and the default parameters back, so every case starts from Idle
        // and owes nothing to the one before.
        anim->Rebind();
        anim->SetBool("Walking", c.walking);
        anim->SetFloat("Speed", c.speed);
        Step(1, kFrame);
        EXPECT_EQ(anim->CurrentStateName(), c.state) << c.what;
    }
    // Carries on from the last case, which left the figure in Run with Walking set.
    anim->SetBool("Walking", true);
    anim->SetFloat("Speed", 0);
    // Two transitions take two frames; the third shows that the figure then stays in Walk.
    Step(3, kFrame);
    EXPECT_TRUE(In("Walk")) << "Run -> Idle, then Idle -> Walk: one transition per frame";
    anim->SetBool("Walking", false);
    Step(1, kFrame);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(Figure, TransitionsFromAnyStateAreTriedFirstAndReenterOnlyWhenAllowed) {
    // The state's own transition is listed before the ones from any state.
    anim->controller = AnimatorController::FromJson(Json::parse(R"({
      "parameters": [{"name": "Go", "type": "Bool"}, {"name": "Back", "type": "Bool"},
                     {"name": "Again", "type": "Bool"}],
      "defaultState": "A",
      "states": [{"name": "A", "length": 1, "loop": true}, {"name": "B", "length": 1, "loop": true},
                 {"name": "C", "length": 1, "loop": true}],
      "transitions": [
        {"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "If"}]},
        {"from": "Any", "to": "C", "conditions": [{"parameter": "Go", "mode": "If"}]},
        {"from": "Any", "to": "A", "conditions": [{"parameter": "Back", "mode": "If"}]},
        {"from": "Any", "to": "B", "canTransitionToSelf": true,
         "conditions": [{"parameter": "Again", "mode": "If"}]}]
    })"));
    struct Case {
        const char* what;
        const char* param;
        const char* from;
        const char* state;
        bool restarted;
    };
    // With Go set, both A -> B and Any -> C could be taken, and C wins although it is listed
    // later. Back points at the state the figure is already in and does nothing. Again does the
    // same but allows re-entry, so B starts over.
    const Case cases[] = {
        {"any state's first, though listed after the state's own", "Go", "A", "C", true},
        {"no re-entry of the state it is in", "Back", "A", "A", false},
        {"re-entry where the transition allows it", "Again", "B", "B", true},
    };
    for (const Case& c : cases) {
        anim->Rebind();
        anim->Play(c.from);
        Run(0.5);
        anim->SetBool(c.param, true);
        Step(1, kFrame);
        EXPECT_EQ(anim->CurrentStateName(), c.state) << c.what;
        // Half a second in a state of length 1 brings the time to 0.5. Below 0.1 one frame later
        // means that a state was entered anew; otherwise the time has gone on to about 0.52.
        EXPECT_EQ(Time() < 0.1f, c.restarted) << c.what;
    }
}

TEST_F(Figure, NormalisedTimeCountsPlayThroughs) {
    struct Case {
        const char* state;
        double seconds;
        float expected;
    };
    const Case cases[] = {
        {"Walk", 0.4, 0.5f},  // half of 0.8 s
        {"Walk", 1.2, 1.5f},  // looping: one and a half play-throughs
        {"Dead", 1.5, 1.5f},  // not looping: still counts on past 1
    };
    anim->SetBool("Walking", true);  // keeps Walk from going back to Idle
    for (const Case& c : cases) {
        anim->Play(c.state, 0, 0);
        Run(c.seconds);
        EXPECT_TRUE(In(c.state));
        EXPECT_NEAR(Time(), c.expected, 1e-3f) << c.state << " after " << c.seconds;
    }
    anim->Play("Walk", 0, -0.5f);
    EXPECT_EQ(Time(), 0) << "a start before the beginning starts at it";
    // Layer -1 is accepted and plays in the one layer there is.
    anim->Play("Walk", -1, 0.25f);
    EXPECT_FLOAT_EQ(Time(), 0.25f);
    anim->speed = 2;
    // At double speed 0.2 s plays 0.4 s of the state, half of its 0.8 s, so the time goes from
    // 0.25 to 0.75.
    Run(0.2);
    EXPECT_NEAR(Time(), 0.75f, 1e-3f);
}

TEST_F(Figure, SpeedZeroFreezesTimeAndTransitions) {
    anim->Play("Walk", 0, 0.3f);
    anim->speed = 0;
    // Now both Walk -> Idle and Any -> Dead have their conditions met, and for a whole second
    // neither may be taken.
    anim->SetBool("Walking", false);
    anim->SetBool("Die", true);
    Run(1);
    EXPECT_TRUE(In("Walk"));
    EXPECT_FLOAT_EQ(Time(), 0.3f);
    anim->Play("Attack", 0, 0.6f);
    EXPECT_TRUE(In("Attack")) << "Play still jumps while frozen";
    anim->speed = 1;
    Step(1, kFrame);
    // Die was kept while frozen, so the first frame at normal speed acts on it.
    EXPECT_TRUE(In("Dead"));
}

TEST_F(Figure, GamePauseHoldsTheAnimation) {
    anim->Play("Walk");
    // In front of :: only types and namespaces are looked up, so this is the engine's Time and not
    // the fixture's method of that name.
    Time::SetTimeScale(0);
    Run(1);
    EXPECT_FLOAT_EQ(Time(), 0);
}

TEST_F(Figure, LoopingExitTimeWaitsForTheNextCrossing) {
    anim->Play("Spin");
    Run(0.7);
    // The exit time of 0.5 was passed before Stop was set, which does not count. After 0.6 s more
    // the time is 1.3, still short of the next crossing at 1.5; the last 0.24 s bring it to 1.54.
    anim->SetBool("Stop", true);
    Run(0.6);
    EXPECT_TRUE(In("Spin")) << "0.5 of this play-through has passed; waits for the next";
    Run(0.24);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(Figure, AfterimageCopiesStateTimeFloatsAndIntsButNotBools) {
    anim->Play("Walk", 0, 0.4f);
    anim->SetFloat("Speed", 0.3f);
    anim->SetInteger("Weapon", 5);
    anim->SetBool("Walking", true);
    Animator* image = MakeAnimator("AfterImage");

    AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
    // Play takes the hash of a state as well as its name, so a state can be copied without knowing
    // what it is called.
    image->Play(info.shortNameHash, 0, info.normalizedTime);
    image->CopyFloatAndIntParameters(*anim);
    // Speed 0 does more than hold the pose. Walking is not copied and is false here, so a running
    // copy would take Walk -> Idle on its first frame.
    image->speed = 0;
    Run(1);

    AnimatorStateInfo copy = image->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(copy.shortNameHash, info.shortNameHash);
    EXPECT_FLOAT_EQ(copy.normalizedTime, 0.4f) << "the pose stays frozen";
    EXPECT_FLOAT_EQ(image->GetFloat("Speed"), 0.3f);
    EXPECT_EQ(image->GetInteger("Weapon"), 5);
    EXPECT_FALSE(image->GetBool("Walking"));
}

TEST_F(Figure, SwitchingOffResetsUnlessKept) {
    for (bool keep : {false, true}) {
        // Without the flag, switching the object off and on puts back the default state and
        // parameters: Walking is false and the figure is in Idle. With it, both survive.
        anim->keepAnimatorStateOnDisable = keep;
        anim->Rebind();
        anim->SetBool("Walking", true);
        Step(1, kFrame);
        anim->gameObject().SetActive(false);
        anim->gameObject().SetActive(true);
        EXPECT_EQ(anim->GetBool("Walking"), keep);
        EXPECT_EQ(In("Walk"), keep);
    }
}

TEST_F(Figure, UnknownNamesAreRefusedOnceAndHarmlessly) {
    LogCapture log;
    for (int i = 0; i < 3; ++i) anim->SetBool("Jumping", true);
    anim->SetFloat("Walking", 1);  // a bool, not a float
    anim->Play("Fly");
    // There is only layer 0. A request for another is refused, and asking for the state of one
    // gives a hash of 0.
    anim->Play("Idle", 1);
    EXPECT_FALSE(anim->GetBool("Jumping"));
    EXPECT_FALSE(anim->GetBool("Walking"));
    EXPECT_TRUE(In("Idle"));
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(3).shortNameHash, 0);
    // Three calls with the same unknown name may leave one warning. Counting only lines that
    // mention SetBool keeps the refusals of the other calls out.
    int warnings = 0;
    for (auto& l : log.lines) warnings += l.second.find("SetBool") != std::string::npos;
    EXPECT_EQ(warnings, 1);

    // An animator without a controller takes calls and frames without harm and has no state name.
    Animator* bare = Make("Bare")->AddComponent<Animator>();
    bare->SetTrigger("Atk");
    Step(1, kFrame);
    EXPECT_EQ(bare->CurrentStateName(), "");
}

TEST_F(Figure, ControllerFieldReadsAssetsAndInlineDefinitions) {
    NoReferences ctx;
    AssetLibrary<AnimatorController>::Get().Add("Figure", controller);
    std::shared_ptr<AnimatorController> c;
    // A string that names an asset gives the library's own controller: the check compares
    // pointers, so a copy would fail.
    FieldTraits<std::shared_ptr<AnimatorController>>::Read(c, "asset:animators/Figure", ctx);
    EXPECT_EQ(c, controller);
    // An object in place of the string is read as a controller on the spot. A list of states is
    // enough, and a state needs no more than its name.
    FieldTraits<std::shared_ptr<AnimatorController>>::Read(
        c, Json{{"states", {{{"name", "Spike"}}}}}, ctx);
    EXPECT_EQ(c->states[0].name, "Spike");
}

TEST_F(Figure, ScenariosDriveItByOperationName) {
    NoReferences ctx;
    const TypeInfo& type = TypeOf<Animator>();
    // Operations are looked up by name and take their arguments as a JSON array, in the order of
    // the method's parameters.
    type.FindOp("SetBool")->invoke(anim, {"Walking", true}, ctx);
    Step(1, kFrame);
    EXPECT_EQ(type.FindOp("StateName")->invoke(anim, Json::array(), ctx), "Walk");
    // Parameter gives a float whatever the type: a bool that is set reads as 1, and the int Weapon
    // as its default of 2.
    EXPECT_EQ(type.FindOp("Parameter")->invoke(anim, {"Walking"}, ctx), 1.0f);
    EXPECT_EQ(type.FindOp("Parameter")->invoke(anim, {"Weapon"}, ctx), 2.0f);
    type.FindOp("Play")->invoke(anim, {"Spin"}, ctx);
    EXPECT_TRUE(In("Spin"));
}

using ShippedCharacter = WorldTestContext;

TEST_F(ShippedCharacter, FollowsTheGameplayBools) {
    auto* a = Make("Player")->AddComponent<Animator>();
    a->controller = AssetLibrary<AnimatorController>::Get().Require("Character");
    struct Case {
        const char* param;
        bool value;
        const char* state;
    };
    // The steps build on each other, as the bools stay set. Ending the dash goes back to Walk
    // because Walking still holds, and Die keeps the figure in its state whatever Dashing does,
    // until Die itself is cleared.
    const Case steps[] = {{"Walking", true, "Walk"},  {"Dashing", true, "Dash"},
                          {"Dashing", false, "Walk"}, {"Walking", false, "Idle"},
                          {"Die", true, "Die"},       {"Dashing", true, "Die"},
                          {"Dashing", false, "Die"},  {"Die", false, "Idle"}};
    for (const Case& c : steps) {
        a->SetBool(c.param, c.value);
        // One frame takes one transition, so a few are given in case the way leads through another
        // state.
        world->Frames(3, 0.02);
        EXPECT_EQ(a->CurrentStateName(), c.state) << c.param << " = " << c.value;
    }
}

TEST(AnimatorControllerData, BadDefinitionsAreRefused) {
    // Replaces one top-level key of the figure in a fresh copy, so no case changes the text the
    // other tests use.
    auto with = [](const char* key, Json value) {
        Json j = Json::parse(kFigure);
        j[key] = std::move(value);
        return j;
    };
    // In turn: not an object, no states, an unknown default state, an unknown parameter type, a
    // parameter named twice, a negative length, a transition to a state that does not exist, one
    // with neither exit time nor condition, a bool test on a float, and a condition on an unknown
    // parameter. Each has to be refused on reading, before an Animator could use it.
    const Json bad[] = {
        Json::array(),
        with("states", Json::array()),
        with("defaultState", "Fly"),
        with("parameters", {{{"name", "A"}, {"type", "Vector"}}}),
        with("parameters", {{{"name", "A"}, {"type", "Bool"}}, {{"name", "A"}, {"type", "Int"}}}),
        with("states", {{{"name", "A"}, {"length", -1}}}),
        with("transitions", {{{"from", "Idle"}, {"to", "Nowhere"}, {"hasExitTime", true}}}),
        with("transitions", {{{"from", "Idle"}, {"to", "Walk"}}}),
        with("transitions", {{{"from", "Idle"},
                              {"to", "Walk"},
                              {"conditions", {{{"parameter", "Speed"}, {"mode", "If"}}}}}}),
        with("transitions", {{{"from", "Idle"},
                              {"to", "Walk"},
                              {"conditions", {{{"parameter", "Nope"}, {"mode", "If"}}}}}}),
    };
    for (const Json& j : bad) EXPECT_THROW(AnimatorController::FromJson(j), FieldError) << j.dump();
}

}  // namespace
}  // namespace arena::test
