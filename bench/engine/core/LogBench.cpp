#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

// A line below the minimum level must cost next to nothing on hot paths.
static void BM_LogBelowLevel(benchmark::State& state) {
    arena::Log::SetMinimumLevel(arena::LogLevel::Error);
    for (auto _ : state) arena::Log::Debug("frame {}", 1);
}
BENCHMARK(BM_LogBelowLevel);
