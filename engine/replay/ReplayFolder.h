#pragma once
// ReplayFolder: the data folder's `replays/`, where every run leaves its replay. Files are
// named by the UTC time the run started, then its scene and seed
// ("20261225-063012-123-LevelScene_Phone-seed3.replay"), so name order is age order; only the
// newest kKept are kept. Files of other names in the folder are never touched.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace arena {

class ReplayFolder {
public:
    static constexpr std::size_t kKept = 20;
    static constexpr const char* kExtension = ".replay";

    /// The folder, created if missing.
    static std::filesystem::path Path();
    /// A name for a run starting `now` that no file of the folder has yet.
    static std::filesystem::path NewFile(const std::string& scene, std::uint64_t seed,
                                         std::chrono::system_clock::time_point now);
    /// The replays, oldest first.
    static std::vector<std::filesystem::path> List();
    /// Removes the oldest replays beyond the newest `keep`, and the leftovers of interrupted
    /// writes beside them.
    static void Prune(std::size_t keep = kKept);
};

}  // namespace arena
