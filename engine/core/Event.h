#pragma once
// Event<Args...>: the one event type of the game (button clicks, death events, shop entries).
//
// A listener is identified by (receiving object, operation), so removing a freshly made pair
// equal to an added one removes the added one, and removing a pair never added does nothing.
// Raising calls the listeners in the order added. A raise works on the listeners as they were
// when it began, as a multicast delegate does: one removed while the raise is under way is still
// called this time (a button that hides its own panel still resumes the game), and one added is
// called from the next raise on. Listeners whose receiving object has been destroyed are skipped.
//
// Listeners bound in data files ("onClick": [{"target": "/Canvas/Pause:Pause", "op": "OnResume"}])
// are persistent: they are copied when the object is cloned, with their target remapped.
// Listeners added at run time are not copied.

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Reflection.h"

#include <deque>
#include <functional>
#include <string>

namespace arena {

template <class... Args>
class Event {
public:
    template <class C>
    void AddListener(C* target, void (C::*op)(Args...)) {
        ObjectId id = static_cast<Object*>(target)->Id();
        Add({id, MakeOpKey(op), [id, op](Args... a) {
                 if (Object* o = ResolveObject(id)) (static_cast<C*>(o)->*op)(a...);
             }});
    }
    template <class C>
    void RemoveListener(C* target, void (C::*op)(Args...)) {
        Remove(static_cast<Object*>(target)->Id(), MakeOpKey(op));
    }
    /// A listener with no receiving object; it can only be removed by RemoveAllListeners.
    void AddListener(std::function<void(Args...)> fn) { Add({{}, {}, std::move(fn)}); }

    /// Binds an operation found by name on `target`. Returns false when it does not fit: a void
    /// operation taking exactly the event's arguments, or, for an event without arguments, any
    /// operation given `args` of the right count.
    bool AddPersistentListener(Component& target, const OpInfo& op, const Json& args = Json::array());

    /// Binds an operation of a game object itself (only "SetActive", with one boolean), so that
    /// data files can show and hide panels from a button.
    bool AddPersistentObjectListener(GameObject& target, const std::string& op, const Json& args);

    void RemoveAllListeners() {
        for (auto& l : listeners_) MarkRemoved(l);
        Compact();
    }
    /// Drops the listeners bound in data files, keeping those added at run time.
    void RemovePersistentListeners() {
        for (auto& l : listeners_)
            if (l.persistent) MarkRemoved(l);
        Compact();
    }
    /// Listeners not removed, persistent ones included.
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (auto& l : listeners_) n += l.removedAt == 0;
        return n;
    }

    void Invoke(Args... args) {
        ++raising_;
        const std::uint64_t began = removals_;
        const std::size_t n = listeners_.size();  // added during the raise: next raise
        for (std::size_t i = 0; i < n; ++i) {
            Listener& l = listeners_[i];
            bool removedBefore = l.removedAt != 0 && l.removedAt <= began;
            if (removedBefore || (l.target && !ResolveObject(l.target))) continue;
            l.call(args...);
        }
        --raising_;
        Compact();
    }

    // Data-file support (see FieldTraits<Event> below).
    struct Persistent {
        ObjectId target;
        std::string op;
        Json args;
    };
    std::vector<Persistent> PersistentListeners() const {
        std::vector<Persistent> out;
        for (auto& l : listeners_)
            if (l.removedAt == 0 && l.persistent) out.push_back({l.target, l.opName, l.args});
        return out;
    }

private:
    struct Listener {
        ObjectId target;
        OpKey key;
        std::function<void(Args...)> call;
        bool persistent = false;
        std::string opName;
        Json args;
        /// When it was removed (a count of removals), 0 while it is still listening.
        std::uint64_t removedAt = 0;
    };
    void MarkRemoved(Listener& l) {
        if (l.removedAt == 0) l.removedAt = ++removals_;
    }
    void Add(Listener l) { listeners_.push_back(std::move(l)); }
    void Remove(ObjectId target, const OpKey& key) {
        for (auto& l : listeners_)
            if (l.removedAt == 0 && l.target == target && l.key == key) {
                MarkRemoved(l);
                break;
            }
        Compact();
    }
    void Compact() {
        // Entries stay put while a raise walks the list; a deque keeps them in place on append.
        if (raising_ == 0) std::erase_if(listeners_, [](const Listener& l) { return l.removedAt != 0; });
    }

    std::deque<Listener> listeners_;
    int raising_ = 0;
    std::uint64_t removals_ = 0;
};

template <class... Args>
bool Event<Args...>::AddPersistentListener(Component& target, const OpInfo& op, const Json& args) {
    Listener l;
    l.target = target.Id();
    l.key = op.key;
    l.persistent = true;
    l.opName = op.name;
    l.args = args.is_null() ? Json::array() : args;
    ObjectId id = l.target;
    if (op.signature == typeid(void(Args...)) && l.args.empty()) {
        auto fn = *static_cast<std::function<void(Component*, Args...)>*>(op.typed.get());
        l.call = [id, fn](Args... a) {
            if (Object* o = ResolveObject(id)) fn(static_cast<Component*>(o), a...);
        };
    } else if (sizeof...(Args) == 0 && l.args.size() == op.arity) {
        auto invoke = op.invoke;
        Json fixed = l.args;
        l.call = [id, invoke, fixed](Args...) {
            if (Object* o = ResolveObject(id)) {
                struct NoRefs final : ReadContext {
                    void Reference(const std::string& t, const RefExpect&, std::function<void(Object*)>) override {
                        throw FieldError("reference \"" + t + "\" cannot be a listener argument");
                    }
                    int LayerIndex(const std::string&) const override { return -1; }
                } ctx;
                invoke(static_cast<Component*>(o), fixed, ctx);
            }
        };
    } else {
        return false;
    }
    Add(std::move(l));
    return true;
}

template <class... Args>
bool Event<Args...>::AddPersistentObjectListener(GameObject& target, const std::string& op, const Json& args) {
    if (op != "SetActive" || !args.is_array() || args.size() != 1 || !args[0].is_boolean()) return false;
    Listener l;
    l.target = target.Id();
    l.persistent = true;
    l.opName = op;
    l.args = args;
    ObjectId id = l.target;
    bool active = args[0].get<bool>();
    l.call = [id, active](Args...) {
        if (auto* g = dynamic_cast<GameObject*>(ResolveObject(id))) g->SetActive(active);
    };
    Add(std::move(l));
    return true;
}

/// Events in data files: a list of {"target": path, "op": name, "args": [...]}.
template <class... Args>
struct FieldTraits<Event<Args...>> {
    static constexpr const char* kName = "event";
    using E = Event<Args...>;
    static void Copy(E& dst, const E& src, const CloneMap& map);
    static void Read(E& v, const Json& j, ReadContext& ctx);
    static Json Write(const E& v) {
        Json out = Json::array();
        for (auto& p : v.PersistentListeners())
            out.push_back({{"target", DescribeObject(ResolveObject(p.target))}, {"op", p.op}, {"args", p.args}});
        return out;
    }
};

namespace event_detail {
/// The component that offers `op`: the named one, or the first on the named object.
Component* FindOperationHolder(Object* target, const std::string& op);

/// Binds a persistent listener by operation name; throws FieldError when it cannot.
template <class... Args>
void Bind(Event<Args...>& e, Object* target, const std::string& op, const Json& args) {
    if (auto* g = dynamic_cast<GameObject*>(target); g && op == "SetActive") {
        if (!e.AddPersistentObjectListener(*g, op, args)) throw FieldError("SetActive takes one boolean");
        return;
    }
    Component* c = FindOperationHolder(target, op);
    if (!e.AddPersistentListener(*c, *c->type().FindOp(op), args))
        throw FieldError("operation \"" + op + "\" does not fit this event's arguments");
}
}  // namespace event_detail

template <class... Args>
void FieldTraits<Event<Args...>>::Copy(E& dst, const E& src, const CloneMap& map) {
    for (auto& p : src.PersistentListeners()) {
        Object* target = map.Find(p.target);
        if (!target) target = ResolveObject(p.target);
        if (target) event_detail::Bind(dst, target, p.op, p.args);
    }
}

template <class... Args>
void FieldTraits<Event<Args...>>::Read(E& v, const Json& j, ReadContext& ctx) {
    if (!j.is_array()) field_detail::Mismatch("a list of listeners", j);
    // A list read over a copied template's event (a scene's overrides) replaces its listeners,
    // as every other field's value is replaced; it does not add to them.
    v.RemovePersistentListeners();
    for (const Json& l : j) {
        if (!l.is_object() || !l.contains("target") || !l.contains("op") || !l["op"].is_string())
            throw FieldError("a listener needs \"target\" and \"op\"");
        std::string op = l["op"].get<std::string>();
        Json args = l.value("args", Json::array());
        E* event = &v;
        ctx.Reference(l["target"].get<std::string>(), ExpectOf<Object>(), [event, op, args](Object* o) {
            if (!o) throw FieldError("listener target is null");
            event_detail::Bind(*event, o, op, args);
        });
    }
}

}  // namespace arena
