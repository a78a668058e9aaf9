#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//     Routine Spawner::Waves() {
//         while (true) {
//             co_await WaitForSeconds(1.5f);   // game time: stands still at time scale 0
//             Spawn();
//         }
//     }
//     RoutineHandle h = StartRoutine(Waves());  ...  StopRoutine(h);
//
// A routine runs at once up to its first wait. It stops when stopped by handle, when its
// component is destroyed, or when its object is switched off, and never resumes on a dead
// component. A wait never completes in the frame in which it began.

#include "engine/core/FramePool.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace arena {

class RoutineScheduler;

/// A started routine, as returned by StartRoutine. Copyable; stale handles do nothing.
struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t serial = 0;
    explicit operator bool() const { return serial != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        /// The scheduler slot of the outermost routine; shared by routines awaited inside it.
        RoutineHandle root;
        RoutineScheduler* scheduler = nullptr;
        /// The routine awaiting this one, resumed when this one ends.
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return routine_detail::AllocateFrame(size); }
        static void operator delete(void* p, std::size_t size) {
            routine_detail::FreeFrame(p, size);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one; the outer one resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept {
        handle_.promise().root = outer.promise().root;
        handle_.promise().scheduler = outer.promise().scheduler;
        handle_.promise().continuation = outer;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (h.promise().continuation) return h.promise().continuation;
    return std::noop_coroutine();
}

// ---- Waits. Each suspends the routine until the scheduler finds it due. ---------------------

namespace routine_detail {
enum class WaitKind { NextFrame, GameTime, RealTime, EndOfFrame, FixedStep, Until };
inline void Schedule(RoutineScheduler* scheduler, RoutineHandle root, std::coroutine_handle<> leaf,
                     WaitKind kind, double seconds);  // inline, in RoutineScheduler.h
void ScheduleUntil(RoutineScheduler* scheduler, RoutineHandle root, std::coroutine_handle<> leaf,
                   std::function<bool()> predicate);

/// A wait on time or on a phase of the frame: no state but the duration, so routine frames
/// stay small.
template <WaitKind K>
struct Wait {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        Schedule(h.promise().scheduler, h.promise().root, h, K, seconds);
    }
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        ScheduleUntil(h.promise().scheduler, h.promise().root, h, std::move(predicate));
    }
    void await_resume() const noexcept {}
};
}  // namespace routine_detail

/// Resumes at the routines phase of the next frame.
inline auto NextFrame() {
    return routine_detail::Wait<routine_detail::WaitKind::NextFrame>{};
}
/// Resumes once `seconds` of game time have passed; stands still while the time scale is 0.
inline auto WaitForSeconds(float seconds) {
    return routine_detail::Wait<routine_detail::WaitKind::GameTime>{seconds};
}
/// Resumes once `seconds` of real time have passed, whatever the time scale.
inline auto WaitForSecondsRealtime(float seconds) {
    return routine_detail::Wait<routine_detail::WaitKind::RealTime>{seconds};
}
/// Resumes at the end of this frame, after late hooks and drawing.
inline auto WaitForEndOfFrame() {
    return routine_detail::Wait<routine_detail::WaitKind::EndOfFrame>{};
}
/// Resumes after the next physics step.
inline auto WaitForFixedUpdate() {
    return routine_detail::Wait<routine_detail::WaitKind::FixedStep>{};
}
/// Resumes in the first routines phase, from the next frame on, in which `predicate` holds.
inline auto WaitUntil(std::function<bool()> predicate) {
    return routine_detail::Until{std::move(predicate)};
}
inline auto WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

}  // namespace arena

// The scheduler defines the waits' inline hand-over (every suspension passes through it).
#include "engine/core/RoutineScheduler.h"
