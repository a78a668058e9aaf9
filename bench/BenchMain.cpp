// The benchmark program: Google Benchmark's own run and output, then the level's load grid as
// one table when its benchmarks ran (LoadGrid.h).

#include "bench/support/LoadGrid.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    arena::bench::LoadGrid::Print();
    benchmark::Shutdown();
    return 0;
}
