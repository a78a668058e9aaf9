/*
 * Drives a component's coroutines through world frames and checks when they resume and what stops
 * them. StartRoutine runs a body at once up to its first wait; after that, stepping the world
 * resumes it. The routines leave marks in a string log or a tick counter, and the tests read these
 * between steps, so the order of log entries shows the order in which things ran. Handles returned
 * by StartRoutine are used to stop a routine from outside or from within its own body.
 */
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

class Timed : public Component {
public:
    std::vector<std::string> log;
    int ticks = 0;

    Routine GameWait(float s) {
        co_await WaitForSeconds(s);
        log.push_back("game");
    }
    Routine RealWait(float s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("real");
    }
    // Has no end of its own, so it runs until something stops it. The count goes up after the
    // wait, so the frame of the start adds nothing and Step(3) gives 3.
    Routine Ticker() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    Routine Inner() {
        log.push_back("inner-begin");
        co_await WaitForSeconds(0.1f);
        log.push_back("inner-end");
    }
    Routine Outer() {
        log.push_back("outer-begin");
        co_await Inner();
        log.push_back("outer-end");
    }
    // Reads *self after the first wait, not before: by then StartRoutine has returned and the
    // caller has stored the handle. The handle must still exist when the routine resumes.
    Routine StopsItself(RoutineHandle* self) {
        co_await NextFrame();
        StopRoutine(*self);
        log.push_back("after-stop");  // runs on until the next wait
        co_await NextFrame();
        log.push_back("never");
    }
};

class Routines : public WorldTestContext {
protected:
    // Member initialisers run after the base constructor, so Make can already be used here.
    // GoogleTest builds a new fixture for each test, which gives each one an empty log and zero
    // ticks.
    Timed* timed = Make("T")->AddComponent<Timed>();
};

TEST_F(Routines, GameTimeWaitsFreezeAtTimeScaleZeroRealTimeWaitsDoNot) {
    timed->StartRoutine(timed->GameWait(1));
    timed->StartRoutine(timed->RealWait(1));
    Time::SetTimeScale(0);
    RunFor(2);
    EXPECT_EQ(timed->log, (std::vector<std::string>{"real"}));
    // None of the two seconds above counted towards the game wait. It still needs its whole
    // second: 0.99 s leaves it pending and the next 0.02 s carries it past 1.
    Time::SetTimeScale(1);
    RunFor(0.99);
    EXPECT_EQ(timed->log.size(), 1u);
    RunFor(0.02);
    EXPECT_EQ(timed->log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(Routines, WaitOfOneSecondAtThreeHundredFpsTakesThreeHundredFrames) {
    timed->StartRoutine(timed->GameWait(1));
    Step(299);
    EXPECT_TRUE(timed->log.empty());
    Step();
    EXPECT_EQ(timed->log.size(), 1u);
}

TEST_F(Routines, ZeroWaitAndNextFrameNeverCompleteInTheFrameTheyBegan) {
    timed->StartRoutine(timed->GameWait(0));
    timed->StartRoutine(timed->Ticker());
    EXPECT_TRUE(timed->log.empty());
    // Both routines were suspended inside StartRoutine, even the one with a wait of zero, and this
    // one frame resumes both.
    Step();
    EXPECT_EQ(timed->log.size(), 1u);
    EXPECT_EQ(timed->ticks, 1);
}

TEST_F(Routines, StopByHandleAndStoppingTwiceIsHarmless) {
    RoutineHandle h = timed->StartRoutine(timed->Ticker());
    Step(3);
    timed->StopRoutine(h);
    Step(3);
    EXPECT_EQ(timed->ticks, 3);
    timed->StopRoutine(h);
    // Waits about three frames at 300 frames a second, so ten steps leave it well finished before
    // its handle is used.
    RoutineHandle done = timed->StartRoutine(timed->GameWait(0.01f));
    Step(10);
    timed->StopRoutine(done);  // a finished routine: no effect
    EXPECT_EQ(timed->log.size(), 1u);
    EXPECT_EQ(world->routines().RunningCount(), 0u);
}

TEST_F(Routines, StoppedWhenComponentDestroyedOrObjectSwitchedOff) {
    timed->StartRoutine(timed->Ticker());
    Step(2);
    // No frame passes between off and on, so the loss of the routine can't depend on a frame
    // seeing the object inactive.
    timed->gameObject().SetActive(false);
    timed->gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(timed->ticks, 2) << "switching off stops routines for good";
    timed->StartRoutine(timed->Ticker());
    world->Destroy(timed);
    Step(3);
    // Covers both tickers: the one ended by switching off and the one whose component was
    // destroyed.
    EXPECT_EQ(world->routines().RunningCount(), 0u);
}

TEST_F(Routines, RefusedOnInactiveObject) {
    timed->gameObject().SetActive(false);
    // Must exist before StartRoutine is called in order to catch its message.
    LogCapture log;
    EXPECT_FALSE(timed->StartRoutine(timed->Ticker()));
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(Routines, AwaitingAnotherRoutineResumesWhenItEnds) {
    timed->StartRoutine(timed->Outer());
    EXPECT_EQ(timed->log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    RunFor(0.11);
    EXPECT_EQ(timed->log,
              (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(Routines, RoutineThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle h;
    // h is declared first so that its address can be passed into the same call whose result it
    // receives.
    h = timed->StartRoutine(timed->StopsItself(&h));
    Step(3);
    EXPECT_EQ(timed->log, (std::vector<std::string>{"after-stop"}));
}

TEST_F(Routines, ManyPendingRoutinesPerComponent) {
    // The waits run from 0.01 s to 0.50 s. After 0.25 s the first 25 are over, the last of them
    // right on the boundary; 0.26 s more makes 0.51 s and ends the rest.
    for (int i = 0; i < 50; ++i) timed->StartRoutine(timed->GameWait(0.01f * float(i + 1)));
    RunFor(0.25);
    EXPECT_EQ(timed->log.size(), 25u);
    RunFor(0.26);
    EXPECT_EQ(timed->log.size(), 50u);
}

TEST_F(Routines, EndOfFrameAndWaitUntil) {
    struct C : Component {
        bool flag = false;
        std::vector<std::string> log;
        Routine Eof() {
            co_await WaitForEndOfFrame();
            log.push_back("eof");
        }
        Routine Until() {
            // The lambda reads flag through this, so a later change to the field is seen, and the
            // component has to outlive the wait.
            co_await WaitUntil([this] { return flag; });
            log.push_back("until");
        }
        void LateUpdate() override { log.push_back("late"); }
    };
    auto* c = Make("C")->AddComponent<C>();
    Step();  // first frame: Start
    // Drops the "late" of the first frame, so that the entries checked below count from here.
    c->log.clear();
    c->StartRoutine(c->Eof());
    c->StartRoutine(c->Until());
    Step();
    EXPECT_EQ(c->log, (std::vector<std::string>{"late", "eof"}));
    c->flag = true;
    Step();
    // The log now reads late, eof, until, late. The condition is tested before LateUpdate in a
    // frame, while an end-of-frame wait resumes after it.
    EXPECT_EQ(c->log.back(), "late");
    EXPECT_EQ(c->log[2], "until");
}

}  // namespace
}  // namespace arena::test
