#include "engine/physics/ContactTracker.h"

#include "engine/physics/ColliderBody.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace arena {

struct ContactTracker::News {
    Ref<Collider> self, other;
    Collision collision;
};

namespace {

std::uint64_t KeyOf(const Collider& a, const Collider& b) {
    std::uint64_t x = a.Id().serial, y = b.Id().serial;
    return x < y ? (x << 32 | y) : (y << 32 | x);
}

bool Involves(std::uint64_t key, std::uint32_t serial) {
    return std::uint32_t(key >> 32) == serial || std::uint32_t(key) == serial;
}

float Deepest(const btPersistentManifold& m) {
    float d = BT_LARGE_FLOAT;
    for (int i = 0; i < m.getNumContacts(); ++i)
        d = std::min(d, float(m.getContactPoint(i).getDistance()));
    return d;
}

/// A short list kept on the stack: callbacks run for every overlap of every step.
struct IdList {
    ObjectId inline_[16];
    std::vector<ObjectId> more;
    std::size_t n = 0;
    void push_back(ObjectId id) {
        if (n < 16)
            inline_[n] = id;
        else
            more.push_back(id);
        ++n;
    }
    ObjectId operator[](std::size_t i) const { return i < 16 ? inline_[i] : more[i - 16]; }
};

/// The components to tell about a contact of `self`: its object's, then (when the collider
/// sits below its Rigidbody) the body's object's. Taken as ids so that callbacks may destroy.
IdList Listeners(const Collider& self) {
    IdList out;
    auto add = [&](const GameObject& g) {
        if (!g.activeInHierarchy()) return;
        for (std::size_t i = 0; i < g.componentCount(); ++i)
            out.push_back(g.GetComponentAt(i)->Id());
    };
    add(self.gameObject());
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
        add(rb->gameObject());
    return out;
}

template <class F>
void Tell(const Collider& self, const Ref<Collider>& other, const char* hook, F&& call) {
    IdList ids = Listeners(self);
    for (std::size_t i = 0; i < ids.n; ++i) {
        auto* c = static_cast<Component*>(ResolveObject(ids[i]));
        if (!c || !c->isActiveAndEnabled() || !other) continue;
        World::Guarded(*c, hook, [&] { call(*c, *other.Get()); });
    }
}

}  // namespace

void ContactTracker::AfterStep(btDispatcher& dispatcher,
                               const std::vector<std::pair<Collider*, Collider*>>& more) {
    std::vector<Pair> now;
    std::vector<Touch> touches;
    for (const auto& [a, b] : more) now.push_back(PairOf(*a, *b));
    Collect(dispatcher, now, touches);
    const std::vector<News> news = NewTouches(touches);
    DeliverTriggers(now);
    DeliverCollisions(news);
}

void ContactTracker::Collect(btDispatcher& dispatcher, std::vector<Pair>& triggers,
                             std::vector<Touch>& touches) {
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        ColliderBody* a = BodyOf(m->getBody0());
        ColliderBody* b = BodyOf(m->getBody1());
        // Manifolds of pairs Bullet no longer processes (joined bodies) keep stale points.
        if (!a || !b || !dispatcher.needsCollision(m->getBody0(), m->getBody1())) continue;
        const Pair p = PairOf(a->owner, b->owner);
        const std::uint64_t key = p.key;
        float depth = Deepest(*m);
        if (a->trigger || b->trigger) {
            if (depth <= 0) triggers.push_back(p);
            // A manifold keeps old points while they stay within reach, and nothing pushes a
            // trigger out, so its points would outlive the overlap; each step starts afresh.
            m->clearManifold();
        } else if (a->kind == BodyKind::Dynamic || b->kind == BodyKind::Dynamic) {
            // Resting contacts hover around zero; one that began stays until the points go.
            if (depth <= 0 || WasTouching(key)) touches.push_back({p, m});
        }
    }
    std::sort(triggers.begin(), triggers.end());
    triggers.erase(std::unique(triggers.begin(), triggers.end(),
                               [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                   triggers.end());
    std::sort(touches.begin(), touches.end(),
              [](const Touch& x, const Touch& y) { return x.pair < y.pair; });
}

ContactTracker::Pair ContactTracker::PairOf(Collider& a, Collider& b) {
    Pair p{KeyOf(a, b), Ref<Collider>(&a), Ref<Collider>(&b)};
    if (b.Id().serial < a.Id().serial) std::swap(p.a, p.b);
    return p;
}

bool ContactTracker::WasTouching(std::uint64_t key) const {
    return std::binary_search(touching_.begin(), touching_.end(), key);
}

void ContactTracker::DeliverTriggers(const std::vector<Pair>& now) {
    // Merge the last step's overlaps with this step's: each pair gets one phase.
    std::vector<std::pair<Phase, Pair>> events;
    std::size_t i = 0, j = 0;
    while (i < triggers_.size() || j < now.size()) {
        if (j == now.size() || (i < triggers_.size() && triggers_[i].key < now[j].key))
            events.push_back({Phase::Exit, triggers_[i++]});
        else if (i == triggers_.size() || now[j].key < triggers_[i].key)
            events.push_back({Phase::Enter, now[j++]});
        else
            events.push_back({Phase::Stay, now[j++]}), ++i;
    }
    triggers_ = now;
    for (auto& [phase, p] : events) {
        Collider* a = p.a.Get();
        Collider* b = p.b.Get();
        if (a && b) Trigger(phase, *a, *b);
    }
}

void ContactTracker::Trigger(Phase phase, Collider& a, Collider& b) {
    Ref<Collider> ra(&a), rb(&b);
    TriggerOne(phase, a, b);
    // The first side's callbacks may have destroyed either collider.
    if (ra && rb) TriggerOne(phase, b, a);
}

void ContactTracker::TriggerOne(Phase phase, Collider& self, Collider& other) {
    // A callback may have switched one of them off; Forget has told its exit already.
    if (phase != Phase::Exit && (!self.inPhysics() || !other.inPhysics())) return;
    Ref<Collider> o(&other);
    switch (phase) {
        case Phase::Enter:
            Tell(self, o, "OnTriggerEnter", [](Component& c, Collider& x) { c.OnTriggerEnter(x); });
            break;
        case Phase::Stay:
            Tell(self, o, "OnTriggerStay", [](Component& c, Collider& x) { c.OnTriggerStay(x); });
            break;
        case Phase::Exit:
            Tell(self, o, "OnTriggerExit", [](Component& c, Collider& x) { c.OnTriggerExit(x); });
            break;
    }
}

namespace {

/// The collision as `self` (body `selfObject` of the manifold) sees it.
Collision Describe(const btPersistentManifold& m, const ColliderBody& self,
                   const ColliderBody& other) {
    Collision c;
    c.collider = &other.owner;
    c.gameObject = &other.owner.gameObject();
    c.transform = &other.owner.transform();
    c.rigidbody = other.owner.attachedRigidbody();
    c.relativeVelocity = FromBt(other.incomingVelocity - self.incomingVelocity);
    // Bullet's normal points from body 1 to body 0.
    float sign = m.getBody0() == self.object.get() ? 1.0f : -1.0f;
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& p = m.getContactPoint(i);
        Vector3 mid = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5));
        c.contacts.push_back({mid, FromBt(p.m_normalWorldOnB) * sign, float(p.getDistance())});
    }
    std::stable_sort(
        c.contacts.begin(), c.contacts.end(),
        [](const ContactPoint& x, const ContactPoint& y) { return x.separation < y.separation; });
    return c;
}

}  // namespace

std::vector<ContactTracker::News> ContactTracker::NewTouches(const std::vector<Touch>& touches) {
    std::vector<std::uint64_t> before;
    before.swap(touching_);
    for (const Touch& t : touches) touching_.push_back(t.pair.key);
    touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());
    std::vector<News> news;
    for (const Touch& t : touches) {
        if (std::binary_search(before.begin(), before.end(), t.pair.key)) continue;
        ColliderBody* a = t.pair.a->body();
        ColliderBody* b = t.pair.b->body();
        news.push_back({t.pair.a, t.pair.b, Describe(*t.manifold, *a, *b)});
        news.push_back({t.pair.b, t.pair.a, Describe(*t.manifold, *b, *a)});
    }
    return news;
}

void ContactTracker::DeliverCollisions(const std::vector<News>& news) {
    for (const News& n : news) {
        if (!n.self || !n.other) continue;  // an earlier callback destroyed one of them
        const Collision& collision = n.collision;
        Tell(*n.self.Get(), n.other, "OnCollisionEnter",
             [&collision](Component& c, Collider&) { c.OnCollisionEnter(collision); });
    }
}

void ContactTracker::Forget(Collider& c) {
    const std::uint32_t s = c.Id().serial;
    std::erase_if(touching_, [&](std::uint64_t k) { return Involves(k, s); });
    std::vector<Pair> ended;
    std::erase_if(triggers_, [&](const Pair& p) {
        if (!Involves(p.key, s)) return false;
        ended.push_back(p);
        return true;
    });
    for (const Pair& p : ended)
        if (p.a && p.b) Trigger(Phase::Exit, *p.a.Get(), *p.b.Get());
}

}  // namespace arena
