/*
 * Reads, replaces and sets aside single files through POSIX calls, each step checked so that its
 * failure can be reported with the system's reason. A replacement passes from the folder to a
 * uniquely named temporary file, which is written and synced, then renamed over the target, and
 * the folder is synced last; that order is what keeps the old or the new contents whole. Errors in
 * these operations leave as FileError, and descriptors close themselves on the way out. Nothing is
 * remembered between calls.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>

namespace arena {
namespace {

// Takes the error number as an argument, so that it is fixed before clean-up or message building
// can change errno.
[[noreturn]] void Fail(const std::filesystem::path& path, const char* step, int error) {
    throw FileError(fmt::format("{}: {} failed: {}", path.string(), step, std::strerror(error)));
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same number twice, and by then the number could belong to another
    // open file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Leaves -1 behind, which the destructor skips, so the caller alone closes the number it gets.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// One write may take only part of the bytes, so the rest is offered again: if 4096 of 10000 are
// taken, the next call starts at offset 4096 with 5904 left. An empty span writes nothing and
// leaves an empty file.
void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& path) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail(path, "write", errno);
        done += std::size_t(n);
    }
}

// Syncing a file does not cover its name, which is stored in the folder; a rename is durable only
// once the folder is synced too.
void SyncFolder(const std::filesystem::path& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) Fail(folder, "open folder", errno);
    if (::fsync(dir.Get()) != 0) Fail(folder, "fsync folder", errno);
}

// Writes and syncs the temporary file; returns its path.
std::filesystem::path WriteTemporary(const std::filesystem::path& path,
                                     std::span<const std::uint8_t> bytes) {
    // The temporary file sits in the target's own folder because a rename cannot cross file
    // systems. mkostemp overwrites the six X's in this string, so the real name is known only
    // after the call.
    std::string name = AtomicFile::TemporaryPrefix(path) + "XXXXXX";
    Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.Get() < 0) Fail(path, "create temporary file", errno);
    const std::filesystem::path temporary = name;
    // From here on the temporary file exists, so a failure must remove it before the error travels
    // on.
    try {
        WriteAll(fd.Get(), bytes, temporary);
        // Must come before the caller's rename: otherwise a crash could leave the final name on
        // data that never reached the disk.
        if (::fsync(fd.Get()) != 0) Fail(temporary, "fsync", errno);
        // Some file systems report a write error only on close, so its result counts. The
        // descriptor is released first, so that the destructor does not close it again when this
        // fails.
        if (::close(fd.Release()) != 0) Fail(temporary, "close", errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    return temporary;
}

// Whether anything (even a dangling link) has this name; a failed query throws.
bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    // A missing name is an answer, not a failure. Other errors, such as a denied lookup, must not
    // pass for a free name.
    if (ec && ec != std::errc::no_such_file_or_directory) Fail(path, "look up", ec.value());
    return status.type() != std::filesystem::file_type::not_found;
}

// Renames from to to unless to exists (false then). Falls back to a check before a plain
// rename on file systems without no-replace renames.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The kernel checks and renames in one step here, so a file that appears at the last moment is
    // not overwritten.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) return false;
    // EINVAL comes from a file system without the flag, ENOSYS from a kernel without the call;
    // only these two lead to the fallback.
    if (errno != EINVAL && errno != ENOSYS) Fail(from, "rename aside", errno);
    if (Exists(to)) return false;
    if (::rename(from.c_str(), to.c_str()) != 0) Fail(from, "rename aside", errno);
    return true;
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a plain file";
}

// A bare file name has an empty parent path, which cannot be opened as a folder; "." stands in for
// it.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

// For "data/prefs.json" this gives "data/prefs.json.tmp-". RemoveLeftovers builds the same ending
// itself, so the two must change together.
std::string AtomicFile::TemporaryPrefix(const std::filesystem::path& path) {
    return (FolderOf(path) / (path.filename().string() + ".tmp-")).string();
}

std::optional<std::vector<std::uint8_t>> AtomicFile::Read(const std::filesystem::path& path,
                                                          std::size_t maxBytes) {
    // Non-blocking, so that a FIFO or a device in the file's place cannot stall the open; the
    // type is checked on what was opened, not on the name, which could change in between.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    // ENOTDIR means that a part of the path is not a folder, so the file cannot exist; it counts
    // as missing, like ENOENT.
    if (fd.Get() < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (fd.Get() < 0) Fail(path, "open", errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) Fail(path, "stat", errno);
    if (!S_ISREG(info.st_mode))
        throw FileError(
            fmt::format("{}: not a regular file ({})", path.string(), KindOf(info.st_mode)));
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail(path, "read", errno);
        if (n == 0) return bytes;
        // Counts the bytes really read and not a size asked for beforehand, so a file that grows
        // meanwhile stays bounded. Exactly maxBytes is accepted; one more byte throws before it is
        // stored.
        if (bytes.size() + std::size_t(n) > maxBytes)
            throw FileError(fmt::format("{}: larger than {} bytes", path.string(), maxBytes));
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
}

void AtomicFile::WriteAtomically(const std::filesystem::path& path,
                                 std::span<const std::uint8_t> bytes) {
    const std::filesystem::path folder = FolderOf(path);
    std::error_code ec;
    const bool created = std::filesystem::create_directories(folder, ec);
    if (ec) Fail(folder, "create folder", ec.value());
    if (created) SyncFolder(FolderOf(folder));  // make the new folder's own entry durable
    const std::filesystem::path temporary = WriteTemporary(path, bytes);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved at once, because the unlink may overwrite errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(path, "rename", error);
    }
    // If this throws, path already holds the new bytes; only whether the rename would survive a
    // crash is uncertain.
    SyncFolder(folder);
}

std::filesystem::path AtomicFile::KeepAside(const std::filesystem::path& path,
                                            std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", utc);
    const std::string base = path.string() + ".damaged-" + stamp;
    std::filesystem::path aside = base;
    // The stamp has whole seconds, so two calls within one second can want the same name. The
    // plain base is tried first, then base-2, base-3 and so on until a rename finds a free one.
    for (int n = 2; !RenameNoReplace(path, aside); ++n) aside = base + "-" + std::to_string(n);
    SyncFolder(FolderOf(path));
    return aside;
}

// Matches by prefix alone, so a temporary file still being written would go too: call it before
// writing to path starts, not during.
void AtomicFile::RemoveLeftovers(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + ".tmp-";
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty loop; advancing the iterator can
    // still throw, hence the catch.
    try {
        for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), ec))
            if (entry.path().filename().string().starts_with(prefix))
                std::filesystem::remove(entry.path(), ec);
    } catch (const std::filesystem::filesystem_error&) {
        // Leftovers are harmless; the next start tries again.
    }
}

}  // namespace arena
