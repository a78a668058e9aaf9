#pragma once
// The file-backed record store: one file per name in a folder of the data directory.

#include "game/record/ILoadSave.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace arena::game {

/// Stores the record in `folder / fileName` (the owner uses "playerData.bin"). Saving replaces
/// the file crash-safely. A file that exists but does not read back as a record is kept aside
/// under a timestamped name, with one warning in the log, and Load gives nothing so that the
/// owner starts from the default record. If such a file cannot be kept aside, saving is
/// refused for the life of this store rather than overwrite it.
class LocalLoadSave : public ILoadSave {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// Record files larger than this are not records (a full one is a few kilobytes).
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    LocalLoadSave(std::filesystem::path folder, std::string fileName,
                  Clock now = std::chrono::system_clock::now);

    std::optional<PlayerData> Load() override;
    bool Save(const PlayerData& data) override;

    /// Name of the record file in the folder.
    std::string fileName;

    /// Full path of the record file.
    std::filesystem::path Path() const { return folder_ / fileName; }
    /// Where the last unreadable file was kept, empty when none was.
    const std::filesystem::path& KeptAside() const { return keptAside_; }

private:
    std::optional<PlayerData> Decode(const std::vector<std::uint8_t>& bytes);
    void SetAside(const std::string& reason);

    std::filesystem::path folder_;
    Clock now_;
    std::filesystem::path keptAside_;
    bool saveRefused_ = false;
};

}  // namespace arena::game
