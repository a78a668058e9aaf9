#pragma once
// The folder everything the player owns lives in: the record file and the preferences.
// In order of precedence: the app's --data-dir option (SetOverride), the ARENA_DATA_DIR
// environment variable, $XDG_DATA_HOME/arena, ~/.local/share/arena.
//
// Process-wide on purpose: the player's folder outlives any world. What is read from it and
// kept (the preferences) is read again once the folder is pointed elsewhere.

#include <cstdint>
#include <filesystem>

namespace arena {

class DataDirectory {
public:
    /// The folder, created if missing.
    static std::filesystem::path Path();
    static void SetOverride(const std::filesystem::path& folder);
    static void ClearOverride();
    /// Changes whenever the override does, so a cache of a file in the folder can tell.
    static std::uint64_t Generation();
};

}  // namespace arena
