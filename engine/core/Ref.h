#pragma once
// Ref<T>: the one way an object keeps another across frames. A weak, serial-checked handle that
// reads as null once its target is destroyed. Dereferencing a null Ref throws
// MissingReferenceError, which the frame loop catches and logs with the component that did it.
//
// T may also be an interface that components implement rather than an Object (a room of the game
// keeping a component of a room above it, which it cannot name): the handle then finds the
// interface on the object it names by dynamic_cast.

#include "engine/core/Object.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace arena {

class MissingReferenceError : public std::runtime_error {
public:
    explicit MissingReferenceError(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] void ThrowMissingReference(const char* typeName);

namespace ref_detail {
template <class T>
const Object* AsObject(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>) return p;
    else return dynamic_cast<const Object*>(p);
}
template <class T>
T* FromObject(Object* o) {
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(o);
    else return dynamic_cast<T*>(o);
}
}  // namespace ref_detail

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id_(IdOf(p)) {}
    Ref(T& p) : id_(IdOf(&p)) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : id_(other.Id()) {}

    /// The target, or null when it was destroyed or never set.
    T* Get() const { return ref_detail::FromObject<T>(ResolveObject(id_)); }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    /// Two Refs are equal when they name the same live object; all dead Refs equal null.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return ref_detail::AsObject(Get()) == ref_detail::AsObject(o.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    static ObjectId IdOf(const T* p) {
        const Object* o = p ? ref_detail::AsObject(p) : nullptr;
        return o ? o->Id() : ObjectId{};
    }
    T* Checked() const {
        T* p = Get();
        if (!p) ThrowMissingReference(typeid(T).name());
        return p;
    }
    ObjectId id_;
};

/// A Ref to the same object seen as another type, null when it is not one.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.Get()));
}

}  // namespace arena
