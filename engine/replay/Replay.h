#pragma once
// Replay: a recorded run on disk, everything needed to play it again: which build and which
// data made it, how the run was started, the data folder's files as the run found them, and
// the engine's input recording of every frame (InputRecording).
//
// A file is gzip-compressed JSON lines (`zcat` shows them; an uncompressed file reads too): the
// header first, then the input recording (version 2) to its end line.
//     {"arenaReplay": 1, "code": "<build id>", "content": {"data": "<16 hex>", ...},
//      "mode": "autoplay", "run": {"scene": "LevelScene_Phone", "seed": 3, ...},
//      "files": {"prefs.json": "<hex bytes>", ...}, "started": "2026-12-25T06:30:00Z"}
//     {"inputRecording": 2}
//     ...
// "run" belongs to the program that plays it (the scene, seed, weapon and the options of the
// mode); "files" maps paths relative to the data folder to their bytes.

#include "engine/input/InputRecording.h"
#include "engine/replay/ContentHash.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace arena {

class InputPlayback;

/// A replay file that cannot be read; what() names the file and the reason, in Traditional
/// Chinese and English.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ReplayHeader {
    static constexpr int kVersion = 1;
    std::string code;
    ContentHash content;
    /// How the run was played: "autoplay", "headless" or "window".
    std::string mode;
    nlohmann::json run = nlohmann::json::object();
    /// Data folder files by relative path, with their bytes.
    std::map<std::string, std::vector<std::uint8_t>> files;
    /// UTC, ISO 8601.
    std::string started;

    nlohmann::json ToJson() const;
    static ReplayHeader FromJson(const nlohmann::json& j);
};

struct Replay {
    ReplayHeader header;
    InputRecording recording;

    /// Largest replay file read, bytes: far beyond an hour's run.
    static constexpr std::size_t kMaxBytes = 256u << 20;
    /// Reads and checks a file; throws ReplayError naming it when it is missing or damaged.
    static Replay Read(const std::filesystem::path& file);
    /// Why this build cannot play the replay faithfully (another build, other data), in
    /// Traditional Chinese and English; nothing when it can.
    std::optional<std::string> Mismatch() const;
    /// The first way a world played back parted from its recording (a state hash that
    /// differs, a run that ended before its recording), in Traditional Chinese and English;
    /// "" while it follows.
    static std::string Parted(const InputPlayback& playback);
};

}  // namespace arena
