#pragma once
// The folder everything the player owns lives in: the record file and the preferences.
// In order of precedence: the app's --data-dir option (SetOverride), the ARENA_DATA_DIR
// environment variable, $XDG_DATA_HOME/arena, ~/.local/share/arena.

#include <filesystem>

namespace arena {

class DataDirectory {
public:
    /// The folder, created if missing.
    static std::filesystem::path Path();
    static void SetOverride(const std::filesystem::path& folder);
    static void ClearOverride();
};

}  // namespace arena
