#pragma once
// The integer preference store ("BGM", "Effect"): absent keys read 0. Stored as JSON in
// prefs.json in the data folder; every write replaces the file atomically. A damaged file (not
// JSON, not an object, not a regular file) is kept aside and the store starts empty; a value
// that is not a 32-bit whole number is dropped alone, with a warning, and the others kept.
//
// Process-wide on purpose, like the folder: the values are read once and kept, and read again
// from the new folder when the data folder is pointed elsewhere.

#include <filesystem>
#include <map>
#include <string>

namespace arena {

class Preferences {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Forgets what was read, so the next access reads the file again (tests, a changed folder).
    static void Reload();
    static std::filesystem::path File();

private:
    static std::map<std::string, int>& Values();
    static void Save();
};

}  // namespace arena
