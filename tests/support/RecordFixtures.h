#pragma once
// Shared pieces of the record tests: golden files, a record with entries, a scratch folder.

#include "game/record/PlayerData.h"
#include "support/NrbfBuilder.h"

#include <filesystem>
#include <string>

namespace arena::test {

/// Bytes of tests/data/record/<name>.
Bytes GoldenFile(const std::string& name);

/// The record of entries.bin, reached through the record's own operations.
game::PlayerData EntriesRecord();

/// A record with `count` entries in each dictionary.
game::PlayerData LargeRecord(int count);

/// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace arena::test
