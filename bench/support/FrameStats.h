#pragma once
// Per-frame timing for frame benchmarks: the mean is Google Benchmark's own time per
// iteration; this adds the 99th percentile and the mean of the frames that ran a physics step.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace arena::bench {

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    void Add(Clock::duration d, bool stepped) {
        double ms = std::chrono::duration<double, std::milli>(d).count();
        all_.push_back(ms);
        if (stepped) steps_.push_back(ms);
    }
    void Report(benchmark::State& state) {
        if (all_.empty()) return;
        std::sort(all_.begin(), all_.end());
        state.counters["p99_ms"] = all_[std::min(all_.size() - 1, all_.size() * 99 / 100)];
        double sum = 0;
        for (double s : steps_) sum += s;
        state.counters["step_frame_ms"] = steps_.empty() ? 0 : sum / double(steps_.size());
    }

private:
    std::vector<double> all_, steps_;
};

}  // namespace arena::bench
