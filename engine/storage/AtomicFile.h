#pragma once
// Files the player owns: bounded reads, crash-safe replacement, and keeping a damaged file
// aside. The record store and the preferences both go through here.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace arena {

/// A file operation that failed; what() names the file, the step and the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AtomicFile {
public:
    /// Whole contents of path, or nothing when it does not exist. Throws FileError when it
    /// exists but cannot be read, is not a regular file (a folder, a named pipe, a device:
    /// refused at once, never waited on) or is larger than maxBytes.
    static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path,
                                                         std::size_t maxBytes);

    /// Replaces path by bytes so that a crash at any moment leaves the old file or the new one,
    /// whole: write a temporary file beside it, fsync it, rename it over path, fsync the folder.
    /// Creates the folder chain first. Throws FileError.
    static void WriteAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes);

    /// Renames path to "<name>.damaged-YYYYMMDD-HHMMSS" (UTC; "-2", "-3"... when taken) in its
    /// folder and returns the new path. Never replaces an existing file. Throws FileError.
    static std::filesystem::path KeepAside(const std::filesystem::path& path,
                                           std::chrono::system_clock::time_point now);

    /// The same for text.
    static void WriteAtomically(const std::filesystem::path& path, std::string_view text) {
        WriteAtomically(path,
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

    /// Removes temporary files a killed writer left beside path.
    static void RemoveLeftovers(const std::filesystem::path& path);

    /// Prefix of the temporary files beside path ("<name>.tmp-").
    static std::string TemporaryPrefix(const std::filesystem::path& path);
};

}  // namespace arena
