#pragma once
// Crash-safe file replacement: the new contents go to a temporary file beside the target,
// which is flushed to disk and renamed over the target, and the folder is flushed too. A crash
// at any moment leaves either the old file or the new one, whole.

#include <filesystem>
#include <string>
#include <string_view>

namespace arena {

class AtomicFile {
public:
    /// Replaces `target` with `bytes`. Returns false (with the reason in `error`) on failure,
    /// leaving the old file untouched.
    static bool Write(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);
    /// Moves a file we could not read out of the way, as "<name>.damaged-YYYYMMDD-HHMMSS"
    /// (with a counter when that exists). Returns the new path, or empty on failure.
    static std::filesystem::path KeepAside(const std::filesystem::path& file);
};

}  // namespace arena
