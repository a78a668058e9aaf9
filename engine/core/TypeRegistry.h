/*
 * Turns a component class into run-time tables. TypeOf<T>() runs T's Reflect on a temporary
 * prototype with a DescribeVisitor, which records field offsets and wraps methods as operations
 * that take JSON arguments or typed ones. Comparing member pointer types shows which hooks the
 * class overrides. TypeRegistry then maps names to these tables, which live in function statics,
 * so pointers to them stay valid while the program runs.
 */
#pragma once
// The registry of component types: TypeOf<T>() builds a type's tables from its Reflect list on
// first use; Register<T>("Name") makes it known by class name to data files and the scenario
// runner.

#include "engine/core/Event.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

namespace arena {

/// Raw object pointers as operation arguments (valid for the call only): read like references.
template <class T>
struct FieldTraits<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static constexpr const char* kName = "object";
    // Copies the pointer as it is, without mapping it to a clone.
    static void Copy(T*& dst, T* const& src, const CloneMap&) { dst = src; }
    static void Read(T*& v, const Json& j, ReadContext& ctx) {
        // Null first, so a reference that is not found leaves null. The callback writes through v,
        // so v must stay in place until it has run.
        v = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) field_detail::Mismatch("a reference text", j);
        ctx.Reference(j.get<std::string>(), ExpectOf<T>(), [&v](Object* o) { v = static_cast<T*>(o); });
    }
    static Json Write(T* const& v) { return v ? Json(DescribeObject(v)) : Json(nullptr); }
};

namespace type_detail {

// Reads the arguments left to right. It indexes args unchecked, so the caller must have compared
// the count first, as MakeOpOf does.
template <class Tuple, std::size_t... I>
void ReadArgs(Tuple& values, const Json& args, ReadContext& ctx, std::index_sequence<I...>) {
    (FieldTraits<std::tuple_element_t<I, Tuple>>::Read(std::get<I>(values), args[I], ctx), ...);
}

// T is the reflected class and C the class that declares the method, which may be a base of T.
template <class T, class M, class R, class C, class... A>
OpInfo MakeOpOf(const char* name, M fn) {
    OpInfo op;
    op.name = name;
    op.arity = sizeof...(A);
    op.key = MakeOpKey(fn);
    op.invoke = [fn](Component* c, const Json& args, ReadContext& ctx) -> Json {
        if (!args.is_array() || args.size() != sizeof...(A))
            throw FieldError("expected " + std::to_string(sizeof...(A)) + " arguments");
        // Holds each argument by value: for a const std::string& parameter the tuple keeps a
        // std::string, so the reference stays valid during the call.
        std::tuple<std::remove_cvref_t<A>...> values{};
        ReadArgs(values, args, ctx, std::index_sequence_for<A...>{});
        // Goes through T because C may be a base of T that is unrelated to Component, which a
        // direct cast could not reach.
        C* self = static_cast<C*>(static_cast<T*>(c));
        if constexpr (std::is_void_v<R>) {
            std::apply([&](auto&... a) { (self->*fn)(a...); }, values);
            return nullptr;
        } else {
            // The result is turned into JSON while values is still alive, so a method may return a
            // reference into its arguments.
            return FieldTraits<std::remove_cvref_t<R>>::Write(
                std::apply([&](auto&... a) -> R { return (self->*fn)(a...); }, values));
        }
    };
    // Only void operations get the typed form, which skips JSON. signature records the argument
    // types, because the function's own type depends on them.
    if constexpr (std::is_void_v<R>) {
        op.signature = typeid(void(A...));
        op.typed = std::make_shared<std::function<void(Component*, A...)>>(
            [fn](Component* c, A... a) { (static_cast<C*>(static_cast<T*>(c))->*fn)(a...); });
    }
    return op;
}

template <class T, class R, class C, class... A>
OpInfo MakeOp(const char* name, R (C::*fn)(A...)) {
    return MakeOpOf<T, decltype(fn), R, C, A...>(name, fn);
}
// A const method has a different pointer type, so it needs its own overload.
template <class T, class R, class C, class... A>
OpInfo MakeOp(const char* name, R (C::*fn)(A...) const) {
    return MakeOpOf<T, decltype(fn), R, C, A...>(name, fn);
}

/// Walks a Reflect list once and records offsets from the most derived type.
template <class T>
struct DescribeVisitor {
    TypeInfo& info;
    T& prototype;

    template <class F>
    FieldHints Field(const char* name, F& field) {
        return Add(name, field, false);
    }
    template <class F>
    FieldHints State(const char* name, F& field) {
        return Add(name, field, true);
    }
    template <class F>
    FieldHints Add(const char* name, F& field, bool state) {
        // Measured from the start of T, so it may only be added to the pointer that TypeInfo::self
        // returns.
        auto offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&prototype);
        info.fields.push_back({name, offset, &OpsOf<F>(), state});
        // Points into the vector, so hints such as Range must be chained at once: the next Field
        // may move the entries.
        return FieldHints(&info.fields.back().hint);
    }
    template <class M>
    void Op(const char* name, M fn) {
        info.ops.push_back(MakeOp<T>(name, fn));
    }
};

std::string Demangle(const char* name);

/// Whether a hook's member pointer is Component's own, so the class does not override it.
template <class M>
constexpr bool Inherited(M) {
    // Naming &T::Update gives the type of the class that declares it: Component's when nothing
    // overrides it, another when T or a base in between does.
    return std::is_same_v<M, void (Component::*)()>;
}

template <class T>
constexpr std::uint8_t HooksOf() {
    return std::uint8_t((Inherited(&T::FixedUpdate) ? 0 : kFixedUpdateHook) |
                        (Inherited(&T::Update) ? 0 : kUpdateHook) |
                        (Inherited(&T::LateUpdate) ? 0 : kLateUpdateHook));
}

template <class T>
constexpr std::uint8_t InheritedLifeHooksOf() {
    // The opposite sense to HooksOf: a set bit here means the hook is not overridden.
    return std::uint8_t((Inherited(&T::Awake) ? kAwakeHook : 0) |
                        (Inherited(&T::OnEnable) ? kOnEnableHook : 0) |
                        (Inherited(&T::Start) ? kStartHook : 0) |
                        (Inherited(&T::OnDisable) ? kOnDisableHook : 0) |
                        (Inherited(&T::OnDestroy) ? kOnDestroyHook : 0));
}

}  // namespace type_detail

template <class T>
const TypeInfo& TypeOf() {
    static_assert(std::is_base_of_v<Component, T>, "TypeOf<T> is for components");
    // Built once, on the first call. T's constructor and Reflect must not call TypeOf<T>()
    // themselves, since that would re-enter this initialisation.
    static TypeInfo info = [] {
        TypeInfo ti;
        ti.name = type_detail::Demangle(typeid(T).name());
        ti.index = TypeInfo::NextIndex();
        ti.hooks = type_detail::HooksOf<T>();
        ti.inherits = type_detail::InheritedLifeHooksOf<T>();
        ti.create = []() -> Component* { return new T(); };
        ti.self = [](Component* c) -> void* { return static_cast<T*>(c); };
        ti.isA = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
        // A real T with no game object attached, so T's default constructor and destructor must
        // work without one.
        T prototype;
        type_detail::DescribeVisitor<T> v{ti, prototype};
        prototype.Reflect(v);
        return ti;
    }();
    return info;
}

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(AddComponent(TypeOf<T>()));
}

class TypeRegistry {
public:
    static TypeRegistry& Global();

    /// Makes T known by `name`; `instance` gives its class-wide instance, if it has one.
    template <class T>
    TypeRegistry& Register(const std::string& name, std::function<Component*()> instance = {}) {
        // The static behind the const reference is not const itself, so writing to it is allowed.
        auto& info = const_cast<TypeInfo&>(TypeOf<T>());
        info.name = name;
        if (instance) info.instance = std::move(instance);
        // Registering a name again replaces its entry; a second name for the same type leaves both
        // keys, with info.name holding the later one.
        byName_[name] = &info;
        return *this;
    }

    const TypeInfo* Find(const std::string& name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }
    const std::map<std::string, const TypeInfo*>& All() const { return byName_; }

private:
    std::map<std::string, const TypeInfo*> byName_;
};

}  // namespace arena
