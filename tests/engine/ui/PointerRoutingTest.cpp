/*
 * Feeds scripted pointer and key input to a canvas and checks which object reacts: clicks, press
 * and release, focus, submit and arrow-key navigation, plus clicks requested by object path. Input
 * is queued on the script and takes effect as frames run, so a test queues, runs, then reads
 * counters or the selection. The fixtures build on one another: the click fixture supplies buttons
 * and counters, and the blocking and path fixtures add their case tables to it. Navigation has a
 * fixture of its own with a fixed arrangement of buttons.
 */
#include "engine/ui/ClickByPath.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "support/UiTestContext.h"

namespace arena::test {
namespace {

class Clicks : public UiTestContext {
protected:
    // Shared by the counters of a test through a pointer, so the order of calls across different
    // objects can be compared.
    std::vector<std::string> log;
    ClickCounter* Counter(const std::string& name) {
        auto* c = Make(name)->AddComponent<ClickCounter>();
        c->log = &log;
        return c;
    }
    // The offset is measured from the middle of the canvas. Without a counter the button gets no
    // listener.
    Button* MakeButton(const std::string& name, Vector2 offset, ClickCounter* counter,
                       GameObject* parent = nullptr) {
        auto* b = MakeWidget<Button>(name, offset, {100, 40}, parent);
        if (counter) b->onClick.AddListener(counter, &ClickCounter::OnClick);
        return b;
    }
};

TEST_F(Clicks, PressAndReleaseOnTheSameButtonClicksOnce) {
    ClickCounter* c = Counter("Handler");
    MakeButton("Ok", {0, 0}, c);
    // The button is 100 by 40 around the middle, so it reaches 50 and 20 units out; (45, 15) is
    // just inside its corner.
    ClickAt(kMiddle + Vector2(45, 15));
    EXPECT_EQ(c->clicks, 1);
    // Pressed on the button, released elsewhere: no click.
    script.MovePointer(kMiddle)
        .Press(KeyCode::Mouse0)
        .MovePointer({10, 10}, 1)
        .Release(KeyCode::Mouse0, 1);
    RunScript();
    EXPECT_EQ(c->clicks, 1);
    ClickAt(kMiddle + Vector2(0, 30));  // just off the button
    EXPECT_EQ(c->clicks, 1);
}

TEST_F(Clicks, LaterSiblingsAndHigherCanvasesAreOnTop) {
    ClickCounter* under = Counter("Under");
    ClickCounter* over = Counter("Over");
    MakeButton("First", {0, 0}, under);
    MakeButton("Second", {20, 0}, over);
    // "First" spans x from -50 to 50 and "Second" from -30 to 70, so x = 10 lies in both and the
    // later sibling takes the click.
    ClickAt(kMiddle + Vector2(10, 0));  // where both overlap
    EXPECT_EQ(under->clicks, 0);
    EXPECT_EQ(over->clicks, 1);
    Canvas* popup = MakeCanvas("Popup");
    popup->sortingOrder = 5;
    ClickCounter* top = Counter("Top");
    // Spans 15 units each way from the middle, enough to cover the clicked point at x = 10.
    GameObject* b = &MakeRect("Dialog", {0, 0}, {30, 30}, &popup->gameObject())->gameObject();
    b->AddComponent<Image>();
    b->AddComponent<Button>()->onClick.AddListener(top, &ClickCounter::OnClick);
    canvas->transform().SetAsLastSibling();  // hierarchy order does not beat the sorting order
    ClickAt(kMiddle + Vector2(10, 0));
    EXPECT_EQ(top->clicks, 1);
    EXPECT_EQ(over->clicks, 1);
}

// imageBlocks only matters when disabledButton is false, since a case puts just one of the two
// covers over the button.
struct BlockerCase {
    const char* name;
    bool imageBlocks;     ///< a plain image over the button, raycastTarget on
    bool disabledButton;  ///< a non-interactable button over the button
    bool clicked;
};

class Blocking : public Clicks, public ::testing::WithParamInterface<BlockerCase> {};

TEST_P(Blocking, ClicksDoNotGoThroughWhatLiesOnTop) {
    const BlockerCase& c = GetParam();
    ClickCounter* under = Counter("Under");
    ClickCounter* cover = Counter("Cover");
    MakeButton("Buy", {0, 0}, under);
    // Either cover is made after "Buy" and is therefore a later sibling, drawn on top. A locked
    // button swallows the click: it neither counts it nor hands it down, so both counters stay at
    // zero.
    if (c.disabledButton)
        MakeButton("Locked", {0, 0}, cover)->interactable = false;
    else
        MakeWidget<Image>("Panel", {0, 0}, {300, 300})->raycastTarget = c.imageBlocks;
    ClickAt(kMiddle);
    EXPECT_EQ(under->clicks, c.clicked ? 1 : 0);
    EXPECT_EQ(cover->clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, Blocking,
    ::testing::Values(BlockerCase{"PanelStopsTheClick", true, false, false},
                      BlockerCase{"PanelWithoutHitsLetsItThrough", false, false, true},
                      BlockerCase{"DisabledButtonStopsTheClick", false, true, false}),
    [](const auto& info) { return info.param.name; });

// The label covers the clicked point but handles no clicks itself, so the click has to travel up
// to its parent button.
TEST_F(Clicks, ClickOnATextInsideAButtonGoesToTheButton) {
    ClickCounter* c = Counter("Handler");
    Button* b = MakeButton("Ok", {0, 0}, c);
    MakeWidget<Text>("Label", {0, 0}, {80, 20}, &b->gameObject())->text = "OK";
    ClickAt(kMiddle);
    EXPECT_EQ(c->clicks, 1);
}

TEST_F(Clicks, ListenersAreRemovedByObjectAndOperation) {
    ClickCounter* a = Counter("A");
    ClickCounter* b = Counter("B");
    Button* button = MakeButton("Ok", {0, 0}, a);
    button->onClick.AddListener(b, &ClickCounter::OnClick);
    button->onClick.AddListener(b, &ClickCounter::Other);
    // Binds by reflected operation instead of by member pointer, the way saved data would name it.
    // The result is asserted because a failed binding would only show up later as a wrong count.
    ASSERT_TRUE(button->onClick.AddPersistentListener(*a, *TypeOf<ClickCounter>().FindOp("Other")));
    ClickAt(kMiddle);
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnClick", "B.OnClick"}));
    // OnClick adds 1 and Other adds 100, so the total tells which of them ran. The first click
    // brings both counters to 101. After the removals the second click adds only OnClick to the
    // first counter, giving 102, and only Other to the second, giving 201.
    EXPECT_EQ(a->clicks, 101);
    button->onClick.RemoveListener(b, &ClickCounter::OnClick);  // b's Other stays
    button->onClick.RemoveListener(a, &ClickCounter::Other);    // the data-bound one
    ClickAt(kMiddle);
    EXPECT_EQ(a->clicks, 102);
    EXPECT_EQ(b->clicks, 201);
}

/// Logs the pointer press and release it gets, and the frame phase it runs in.
class HoldSpy : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Has to be set before the first frame runs, because Update writes through it without a check.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData& e) override {
        log->push_back("down " + std::to_string(e.pointerId));
    }
    void OnPointerUp(PointerEventData& e) override {
        log->push_back("up " + std::to_string(e.pointerId));
    }
    void Update() override { log->push_back("Update"); }
};

TEST_F(Clicks, PressAndReleaseReachTheHolderBeforeUpdateEvenWhenReleasedElsewhere) {
    auto* spy = MakeWidget<HoldSpy>("Weapon", {0, 0}, {50, 50});
    spy->log = &log;
    // Runs a frame and clears the log, so Update entries from before the script do not count.
    Step();
    log.clear();
    script.Drag(3, kMiddle, {20, 20}, 1);
    RunScript();
    // Within a frame the pointer event comes before Update. The release at (20, 20) is far outside
    // the widget but still goes to the one that took the press, with the same pointer id.
    EXPECT_EQ(log, (std::vector<std::string>{"down 3", "Update", "Update", "up 3", "Update"}));
}

TEST_F(Clicks, ClicksWorkWhileTheGameIsPaused) {
    ClickCounter* c = Counter("Resume");
    MakeButton("Resume", {0, 0}, c);
    // Stops scaled time; input handling must not depend on it, or a pause menu could not be left.
    Time::SetTimeScale(0);
    ClickAt(kMiddle);
    EXPECT_EQ(c->clicks, 1);
}

/// A flag set through a bound operation with an argument.
class Flag : public Component {
public:
    bool on = false;
    void Set(bool v) { on = v; }
    // Registers Set under its name, which is what lets FindOp("Set") below find it.
    template <class V>
    void Reflect(V& v) {
        v.Op("Set", &Flag::Set);
    }
};

TEST_F(Clicks, EventTriggerBindsPressAndReleaseWithArguments) {
    auto* flag = Make("AtkBtn")->AddComponent<Flag>();
    auto* trigger = MakeWidget<EventTrigger>("OneButton", {0, 0}, {60, 60});
    const OpInfo& set = *TypeOf<Flag>().FindOp("Set");
    // The argument is stored with the binding as a JSON array, so one operation serves both
    // events: press passes true and release passes false.
    ASSERT_TRUE(trigger->onPointerDown.AddPersistentListener(*flag, set, Json::array({true})));
    ASSERT_TRUE(trigger->onPointerUp.AddPersistentListener(*flag, set, Json::array({false})));
    script.MovePointer(kMiddle).Press(KeyCode::Mouse0).Release(KeyCode::Mouse0, 3);
    // Only the first frame runs here, with the press but not yet the later release, so the flag
    // can be seen while the button is held.
    Step();
    EXPECT_TRUE(flag->on);
    RunScript();
    EXPECT_FALSE(flag->on);
}

TEST_F(Clicks, PressingTakesTheFocusAndPressingNothingTakesItAway) {
    auto* system = Make("EventSystem")->AddComponent<EventSystem>();
    auto* field = MakeWidget<InputField>("Name", {0, 0}, {200, 40});
    ClickAt(kMiddle);
    EXPECT_EQ(system->currentSelectedGameObject(), &field->gameObject());
    EXPECT_TRUE(field->isFocused());
    // Nothing lies at this point, and pressing there clears both the selection and the field's own
    // focus.
    ClickAt({5, 5});
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(field->isFocused());
}

TEST_F(Clicks, SubmitClicksTheSelectedButton) {
    ClickCounter* c = Counter("Upgrade");
    Button* b = MakeButton("Ability", {200, 0}, c);
    auto* system = Make("EventSystem")->AddComponent<EventSystem>();
    system->SetSelectedGameObject(&b->gameObject());
    EXPECT_TRUE(b->hasSelection());
    script.Tap(KeyCode::Return);
    RunScript();
    EXPECT_EQ(c->clicks, 1);
    // The button is still selected, but Return must no longer click it: the count stays at 1.
    b->interactable = false;
    script.Tap(KeyCode::Return);
    RunScript();
    EXPECT_EQ(c->clicks, 1);
}

// The members are public, and MakeWidget is made public too, because the setup functions in the
// case table are not members of the fixture and reach it from outside.
class ClickPaths : public Clicks {
public:
    using Clicks::MakeWidget;
    // Must stay declared before the button: members are initialised in declaration order, and the
    // button's initialiser uses this pointer.
    ClickCounter* counter = Counter("Handler");
    Button* ok = MakeButton("Ok", {0, 0}, counter);
    std::string error;
};

TEST_F(ClickPaths, ClicksTheWidgetAtAPath) {
    // One frame runs first, so its layout pass has placed the button on the screen.
    Step();
    EXPECT_TRUE(ClickByPath(*world, "/Canvas/Ok", &error)) << error;
    EXPECT_EQ(counter->clicks, 1);
}

// The setup is a plain function pointer, so its lambdas cannot capture and get the fixture as an
// argument. The reason is matched as a part of the error text, not as the whole of it.
struct RefusalCase {
    const char* name;
    void (*setup)(ClickPaths&);
    const char* path;
    const char* reason;
};

class ClickRefusals : public ClickPaths, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ClickRefusals, RefusesWithAReasonAndClicksNothing) {
    const RefusalCase& c = GetParam();
    c.setup(*this);
    Step();
    EXPECT_FALSE(ClickByPath(*world, c.path, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(counter->clicks, 0);
}

// Apart from the missing path, each setup spoils a single condition, so the reason given can be
// tied to that condition.
INSTANTIATE_TEST_SUITE_P(
    Ui, ClickRefusals,
    ::testing::Values(
        RefusalCase{"Missing", [](ClickPaths&) {}, "/Canvas/Cancel", "no object at /Canvas/Cancel"},
        RefusalCase{"Inactive", [](ClickPaths& t) { t.ok->gameObject().SetActive(false); },
                    "/Canvas/Ok", "inactive"},
        RefusalCase{"NotClickable",
                    [](ClickPaths& t) {
                        // An image with no button on it: it exists and is visible, but nothing
                        // there takes a click.
                        t.MakeWidget<Image>("Logo", {300, 0}, {50, 50});
                    },
                    "/Canvas/Logo", "not clickable"},
        RefusalCase{"NotInteractable", [](ClickPaths& t) { t.ok->interactable = false; },
                    "/Canvas/Ok", "not interactable"},
        RefusalCase{"Covered",
                    [](ClickPaths& t) {
                        // Made after "Ok", so it lies on top and hides the whole 100 by 40 button.
                        t.MakeWidget<Image>("Panel", {0, 0}, {500, 500});
                    },
                    "/Canvas/Ok", "covered by /Canvas/Panel"},
        RefusalCase{"OffScreen",
                    [](ClickPaths& t) {
                        // Puts the button's centre 2000 units right of the middle, beyond the
                        // 1280-wide screen.
                        t.ok->GetComponent<RectTransform>()->SetAnchoredPosition({2000, 0});
                    },
                    "/Canvas/Ok", "off the screen"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace arena::test

namespace arena::test {
namespace {

// Three buttons in a row 200 units apart, with "Confirm" below and slightly left of "Range". The
// start is the middle one, so there is a neighbour on either side.
class Navigation : public UiTestContext {
protected:
    Button* left = MakeWidget<Button>("Damage", {-200, 0}, {100, 40});
    Button* middle = MakeWidget<Button>("FireRate", {0, 0}, {100, 40});
    Button* right = MakeWidget<Button>("Range", {200, 0}, {100, 40});
    Button* below = MakeWidget<Button>("Confirm", {180, -150}, {100, 40});
    void SetUp() override {
        Step();
        ui.SetSelected(&middle->gameObject());
    }
    void Tap(KeyCode key) {
        script.Tap(key);
        RunScript();
    }
};

TEST_F(Navigation, ArrowKeysMoveTheFocusToTheNearestWidgetThatWay) {
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(ui.selected(), &right->gameObject());
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(ui.selected(), &below->gameObject());
    Tap(KeyCode::DownArrow);  // nothing further down: the focus stays
    EXPECT_EQ(ui.selected(), &below->gameObject());
    middle->interactable = false;
    // From "Confirm" this leads back to the row, so that the next key can test moving left past
    // the disabled button.
    Tap(KeyCode::UpArrow);
    Tap(KeyCode::LeftArrow);  // skips the switched-off middle button
    EXPECT_EQ(ui.selected(), &left->gameObject());
}

TEST_F(Navigation, HoldingAKeyMovesOnceAndATextEntryKeepsTheArrows) {
    script.Press(KeyCode::RightArrow).Release(KeyCode::RightArrow, 10);
    RunScript();
    EXPECT_EQ(ui.selected(), &right->gameObject());
    auto* field = MakeWidget<InputField>("Name", {0, 150}, {200, 40});
    Step();
    // Selecting the field in code also opens it for typing, just as a click would.
    ui.SetSelected(&field->gameObject());
    ASSERT_TRUE(field->isFocused());
    // The buttons all lie below the field, so Down would move the selection if the open text entry
    // did not keep the key.
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(ui.selected(), &field->gameObject());
}

}  // namespace
}  // namespace arena::test
