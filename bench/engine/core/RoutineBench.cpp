// Resuming routines with many waits pending, against a bare coroutine resume.

#include "engine/core/Core.h"

#include <benchmark/benchmark.h>

#include <coroutine>

namespace arena {
namespace {

class Waiter : public Component {
public:
    std::uint64_t resumes = 0;
    Routine Loop(float period) {
        for (;;) {
            co_await WaitForSeconds(period);
            ++resumes;
        }
    }
};

/// 100,000 routines each waiting on game time, with periods spread so that about a fifth are
/// due in every frame. Reports nanoseconds per resume.
void BM_ResumeWith100000PendingWaits(benchmark::State& state) {
    World world;
    Waiter* w = world.CreateGameObject("W")->AddComponent<Waiter>();
    const double dt = 0.01;
    for (int i = 0; i < state.range(0); ++i)
        w->StartRoutine(w->Loop(float(dt * (1 + i % 10)) + 1e-4f));
    world.Frames(1000, dt);  // ten seconds: every wheel slot has been used once, as in a long run
    std::uint64_t before = w->resumes;
    for (auto _ : state) world.Frame(dt);
    std::uint64_t resumed = w->resumes - before;
    state.counters["resumes/frame"] = double(resumed) / double(state.iterations());
    state.counters["ns/resume"] = benchmark::Counter(
        double(resumed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeWith100000PendingWaits)->Arg(100000)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// 100,000 routines with one period (a tenth of a second), started a frame apart in groups so
/// that a tenth of them is due in every frame: the common case of many timers of one kind.
void BM_ResumeWith100000PendingWaitsOnePeriod(benchmark::State& state) {
    World world;
    Waiter* w = world.CreateGameObject("W")->AddComponent<Waiter>();
    const double dt = 0.01;
    for (int group = 0; group < 10; ++group) {
        for (int i = 0; i < 10000; ++i) w->StartRoutine(w->Loop(0.1f));
        world.Frame(dt);
    }
    world.Frames(1000, dt);
    std::uint64_t before = w->resumes;
    for (auto _ : state) world.Frame(dt);
    std::uint64_t resumed = w->resumes - before;
    state.counters["resumes/frame"] = double(resumed) / double(state.iterations());
    state.counters["ns/resume"] = benchmark::Counter(
        double(resumed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeWith100000PendingWaitsOnePeriod)->Unit(benchmark::kMicrosecond);

struct Bare {
    struct promise_type {
        Bare get_return_object() {
            return {std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> h;
};

Bare BareLoop(std::uint64_t& n) {
    for (;;) {
        co_await std::suspend_always{};
        ++n;
    }
}

/// The raw twin of the same work: 100,000 bare coroutines, a tenth of them resumed per frame from
/// a plain queue in the order they were queued, each queued again after it runs. The same memory
/// traffic as the scheduler's (frames scattered over the heap), with no bookkeeping at all.
void BM_BareQueuedResume(benchmark::State& state) {
    std::uint64_t n = 0;
    std::vector<Bare> all;
    for (int i = 0; i < 100000; ++i) all.push_back(BareLoop(n));
    std::vector<std::vector<std::coroutine_handle<>>> frames(10);
    for (int i = 0; i < 100000; ++i) frames[std::size_t(i) % 10].push_back(all[std::size_t(i)].h);
    std::size_t f = 0;
    std::vector<std::coroutine_handle<>> batch;
    std::uint64_t resumed = 0;
    for (auto _ : state) {
        batch.swap(frames[f]);
        for (auto h : batch) {
            h.resume();
            frames[(f + 1 + (reinterpret_cast<std::uintptr_t>(h.address()) >> 6) % 9) % 10]
                .push_back(h);
        }
        resumed += batch.size();
        batch.clear();
        f = (f + 1) % 10;
    }
    for (auto& b : all) b.h.destroy();
    state.counters["ns/resume"] = benchmark::Counter(
        double(resumed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareQueuedResume)->Unit(benchmark::kMicrosecond);

/// The lower bound: resume 100,000 bare coroutines round-robin in memory order.
void BM_BareResume(benchmark::State& state) {
    std::uint64_t n = 0;
    std::vector<Bare> all;
    for (int i = 0; i < 100000; ++i) all.push_back(BareLoop(n));
    std::size_t i = 0;
    for (auto _ : state) {
        all[i].h.resume();
        if (++i == all.size()) i = 0;
    }
    for (auto& b : all) b.h.destroy();
    state.counters["ns/resume"] = benchmark::Counter(
        double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareResume);

}  // namespace
}  // namespace arena
