/*
 * Names, lists and thins out the replay files of one folder. The names NewFile builds sort by
 * time, and List and Prune rely on that: sorting by name puts the oldest first, where Prune starts
 * removing.
 */
#include "engine/replay/ReplayFolder.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>

namespace arena {
namespace fs = std::filesystem;

fs::path ReplayFolder::Path() {
    const fs::path folder = DataDirectory::Path() / "replays";
    std::error_code ec;
    // A failure is not reported here: the path is returned either way.
    fs::create_directories(folder, ec);
    return folder;
}

fs::path ReplayFolder::NewFile(const std::string& scene, std::uint64_t seed,
                               std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    const fs::path folder = Path();
    // A name taken moves on by a millisecond, so that name order stays age order.
    for (;; now += milliseconds(1)) {
        // Both the seconds and the milliseconds come from the moved `now`: when 12.999 s is taken,
        // the next try is 13.000 s.
        const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
        const fs::path file = folder / fmt::format("{:%Y%m%d-%H%M%S}-{:03d}-{}-seed{}{}",
                                                   fmt::gmtime(system_clock::to_time_t(now)), ms,
                                                   scene, seed, kExtension);
        if (!fs::exists(file)) return file;
    }
}

std::vector<fs::path> ReplayFolder::List() {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Path(), ec))
        if (e.is_regular_file() && e.path().extension() == kExtension) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

void ReplayFolder::Prune(std::size_t keep) {
    const std::vector<fs::path> all = List();
    // Adding `keep` avoids an unsigned subtraction that would wrap with few files: 23 files and a
    // keep of 20 remove indexes 0, 1 and 2, while 5 files remove none.
    for (std::size_t i = 0; i + keep < all.size(); ++i) {
        std::error_code ec;
        AtomicFile::RemoveLeftovers(all[i]);
        if (!fs::remove(all[i], ec) && ec) Log::Warning("cannot remove old replay {}: {}", all[i].string(), ec.message());
    }
}

}  // namespace arena
