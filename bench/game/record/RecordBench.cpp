// Cost of loading and saving a player record with 200 entries in each dictionary.

#include "game/record/LocalLoadSave.h"
#include "game/record/RecordCodec.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

using arena::game::PlayerData;
using arena::game::RecordCodec;

PlayerData Record200() {
    PlayerData data;
    for (int i = 0; i < 200; ++i) {
        const arena::game::ItemData item{"武器" + std::to_string(i)};
        data.AddPurchaseRecord(item, 0, 1);
        data.AddProjectileRecord(item, 0, 0);
        data.AddProjectileRecord(item, 0, 100 + i);
    }
    return data;
}

void BM_RecordEncode(benchmark::State& state) {
    const PlayerData data = Record200();
    for (auto _ : state) benchmark::DoNotOptimize(RecordCodec::Encode(data));
    state.SetBytesProcessed(std::int64_t(state.iterations() * RecordCodec::Encode(data).size()));
}
BENCHMARK(BM_RecordEncode);

void BM_RecordDecode(benchmark::State& state) {
    const auto bytes = RecordCodec::Encode(Record200());
    for (auto _ : state) benchmark::DoNotOptimize(RecordCodec::Decode(bytes));
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(BM_RecordDecode);

// Whole save to disk: encode, temporary file, fsync, rename, folder fsync. Measured in the
// folder given by ARENA_BENCH_DIR (default: the system's temporary folder), since fsync cost
// depends on the file system.
void BM_RecordSaveToFile(benchmark::State& state) {
    const char* dir = std::getenv("ARENA_BENCH_DIR");
    const std::filesystem::path folder =
        std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
        "arena-record-bench";
    arena::game::LocalLoadSave store(folder, "playerData.bin");
    const PlayerData data = Record200();
    for (auto _ : state) benchmark::DoNotOptimize(store.Save(data));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecordSaveToFile)->Unit(benchmark::kMicrosecond);

void BM_RecordLoadFromFile(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "arena-record-bench-load";
    arena::game::LocalLoadSave store(folder, "playerData.bin");
    store.Save(Record200());
    for (auto _ : state) benchmark::DoNotOptimize(store.Load());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RecordLoadFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace
