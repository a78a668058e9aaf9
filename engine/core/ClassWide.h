#pragma once
// ClassWide<T>: a class-wide value (a singleton reference, a shared flag) that goes back to its
// initial value when a world is torn down, so that every world, and every test, starts clean.
//
//     class GameManager : public Component {
//     public:
//         static inline ClassWide<Ref<GameManager>> Instance;
//     };
//     if (GameManager::Instance) GameManager::Instance->Pause();
//     GameManager* game = GameManager::Instance.Get();  // null when none is registered

#include <utility>

namespace arena {

class ClassWideBase {
public:
    /// Puts every class-wide value back to its initial value.
    static void ResetAll();

protected:
    ClassWideBase();
    ~ClassWideBase();
    virtual void Reset() = 0;

private:
    ClassWideBase* next_ = nullptr;
    ClassWideBase* prev_ = nullptr;
};

template <class T>
class ClassWide final : public ClassWideBase {
public:
    ClassWide() = default;
    explicit ClassWide(T initial) : initial_(initial), value_(std::move(initial)) {}

    ClassWide& operator=(const T& v) {
        value_ = v;
        return *this;
    }
    T& get() { return value_; }
    const T& get() const { return value_; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    auto operator->() const { return Arrow(value_); }
    /// For a class-wide Ref: its target, or null when none is set or it was destroyed.
    auto Get() const
        requires requires(const T& v) { v.Get(); }
    {
        return value_.Get();
    }
    explicit operator bool() const { return bool(value_); }

private:
    void Reset() override { value_ = initial_; }
    template <class U>
    static auto Arrow(const U& v) -> decltype(v.operator->()) { return v.operator->(); }

    T initial_{};
    T value_{};
};

}  // namespace arena
