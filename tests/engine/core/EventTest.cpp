/*
 * Checks what one raise of an Event delivers when its list of listeners changes before, during or
 * after it. Each Listener writes "name:value" into a log owned by the fixture, so a comparison
 * shows who was called, with what and in which order. Some handlers add or remove listeners while
 * Invoke is still running, and Reentrant starts a second raise inside the first. Together the
 * tests pin down that a raise goes through the listeners present when it began, apart from
 * receivers that have been destroyed.
 */
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

class Listener : public Component {
public:
    std::vector<std::string>* log = nullptr;
    Event<int>* event = nullptr;
    // The listener that RemoveOther and AddOther act on; a test has to set it before raising the
    // event with either of them.
    Listener* victim = nullptr;
    void OnHit(int v) { log->push_back(name() + ":" + std::to_string(v)); }
    void RemoveSelf(int v) {
        OnHit(v);
        // Removal goes by the pair of object and operation, so it must name RemoveSelf, the
        // operation that was added, and not OnHit.
        event->RemoveListener(this, &Listener::RemoveSelf);
    }
    void RemoveOther(int v) {
        OnHit(v);
        event->RemoveListener(victim, &Listener::OnHit);
    }
    void AddOther(int v) {
        OnHit(v);
        event->AddListener(victim, &Listener::OnHit);
    }
    template <class V>
    void Reflect(V& v) {
        // Gives the operation a name, which is what lets FindOp("OnHit") bind it without a member
        // pointer.
        v.Op("OnHit", &Listener::OnHit);
    }
};

class Events : public WorldTestContext {
protected:
    std::vector<std::string> log;
    Event<int> event;
    // Hides the base class's Make, so the call inside must be qualified or it would call itself.
    // The pointers lead to members of the fixture, which outlive the raises made in a test.
    Listener* Make(const std::string& name) {
        auto* l = WorldTestContext::Make(name)->AddComponent<Listener>();
        l->log = &log;
        l->event = &event;
        return l;
    }
};

TEST_F(Events, RaisesInOrderAddedAndRemovesByObjectAndOperation) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    event.AddListener(a, &Listener::OnHit);
    event.AddListener(b, &Listener::OnHit);
    event.RemoveListener(b, &Listener::RemoveSelf);  // never added: nothing changes
    event.Invoke(1);
    event.RemoveListener(a, &Listener::OnHit);  // a freshly made equal pair
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "b:2"}));
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(log.size(), 3u);
}

// In the first raise b, a and c are all called although b and c are removed on the way. The second
// raise finds only a, whose attempt to remove c again changes nothing, so one listener is left.
TEST_F(Events, RemovalDuringRaiseTakesEffectFromTheNextRaise) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    a->victim = c;
    event.AddListener(b, &Listener::RemoveSelf);  // removes itself: called this time, not next
    event.AddListener(a, &Listener::RemoveOther);  // removes c before its turn: c still hears this raise
    event.AddListener(c, &Listener::OnHit);
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b:1", "a:1", "c:1", "a:2"}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

/// Raises the event again from inside a listener.
class Reentrant : public Listener {
public:
    // Lets the event be raised again once; without it each inner raise would start another without
    // end.
    bool again = true;
    void RaiseAgain(int v) {
        OnHit(v);
        if (!again) return;
        // Cleared before the inner Invoke, so that call logs and returns: a raise of 1 logs r:1,
        // then r:11 from the inner one.
        again = false;
        event->RemoveListener(victim, &Listener::OnHit);
        event->Invoke(v + 10);  // the inner raise no longer sees the removed listener
    }
};

TEST_F(Events, NestedRaiseSeesRemovalsMadeBeforeIt) {
    auto* r = WorldTestContext::Make("r")->AddComponent<Reentrant>();
    r->log = &log;
    r->event = &event;
    Listener* c = Make("c");
    r->victim = c;
    event.AddListener(r, &Reentrant::RaiseAgain);
    event.AddListener(c, &Listener::OnHit);
    event.Invoke(1);
    // The outer raise began with c listening and still calls it; the inner one began after
    // c was removed and does not.
    EXPECT_EQ(log, (std::vector<std::string>{"r:1", "r:11", "c:1"}));
}

TEST_F(Events, ListenerAddedDuringRaiseWaitsForTheNextRaise) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    a->victim = b;
    event.AddListener(a, &Listener::AddOther);
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    // Here a adds b a second time, and that addition waits as well, so b:2 appears once.
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:2", "b:2"}));
}

TEST_F(Events, DestroyedReceiverIsSkipped) {
    Listener* a = Make("a");
    event.AddListener(a, &Listener::OnHit);
    // The listener is left registered on purpose: the event itself has to notice that its receiver
    // is gone.
    world->DestroyImmediate(&a->gameObject());
    event.Invoke(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(Events, PersistentListenerBoundByNameIsRemovedByTheCodePair) {
    Listener* a = Make("a");
    const OpInfo* op = TypeOf<Listener>().FindOp("OnHit");
    ASSERT_NE(op, nullptr);
    // Bound through the operation's description, yet the RemoveListener below passes a member
    // pointer; both forms must count as the same pair.
    ASSERT_TRUE(event.AddPersistentListener(*a, *op));
    event.Invoke(4);
    event.RemoveListener(a, &Listener::OnHit);
    event.Invoke(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a:4"}));
}

}  // namespace
}  // namespace arena::test
