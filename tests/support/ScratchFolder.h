#pragma once
// Throw-away folders for tests.

#include "engine/storage/DataDirectory.h"

#include <filesystem>

namespace arena::test {

/// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    explicit ScratchFolder(const char* prefix = "arena-test");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Points the player's data folder at a fresh scratch folder while alive, then puts the
/// previous one back.
class ScopedDataFolder {
public:
    ScopedDataFolder() : previous_(DataDirectory::Path()) { DataDirectory::SetOverride(folder_.Path()); }
    ~ScopedDataFolder() { DataDirectory::SetOverride(previous_); }
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;
    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    std::filesystem::path previous_;
    ScratchFolder folder_{"arena-data"};
};

}  // namespace arena::test
