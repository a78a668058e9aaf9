#pragma once
// Ref<T>: the one way an object keeps another across frames. A weak, serial-checked handle that
// reads as null once its target is destroyed. Dereferencing a null Ref throws
// MissingReferenceError, which the frame loop catches and logs with the component that did it.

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

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id_(p ? static_cast<const Object*>(p)->Id() : ObjectId{}) {}
    Ref(T& p) : id_(static_cast<const Object&>(p).Id()) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : id_(other.Id()) {}

    /// The target, or null when it was destroyed or never set.
    T* Get() const { return static_cast<T*>(ResolveObject(id_)); }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    /// Two Refs are equal when they name the same live object; all dead Refs equal null.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const Object*>(Get()) == static_cast<const Object*>(o.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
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
