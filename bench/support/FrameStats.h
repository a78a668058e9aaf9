#pragma once
// Per-frame timing for frame benchmarks: the mean is Google Benchmark's own time per
// iteration; this adds the 99th percentile and the mean of the frames that ran a physics step.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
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
        state.counters["p99_ms"] = p99();
        state.counters["step_frame_ms"] = Mean(steps_);
    }
    /// The mean frame, milliseconds (the frames alone, without the benchmark loop).
    double mean() const { return Mean(all_); }
    /// The 99th-percentile frame, milliseconds.
    double p99() {
        if (all_.empty()) return 0;
        std::sort(all_.begin(), all_.end());
        return all_[std::min(all_.size() - 1, all_.size() * 99 / 100)];
    }

private:
    static double Mean(const std::vector<double>& v) {
        return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
    }
    std::vector<double> all_, steps_;
};

}  // namespace arena::bench
