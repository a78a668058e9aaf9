/*
 * Fingerprints the asset root with one hash per top-level file or folder, so that Differences can
 * name the parts that changed. Of() computes the hashes, OfAssets() keeps the result for the
 * current root, and ToJson and FromJson carry it through a file.
 */
#include "engine/replay/ContentHash.h"

#include "engine/content/AssetPaths.h"
#include "engine/core/Fnv1a.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>

namespace arena {
namespace fs = std::filesystem;
namespace {

/// Folders of the asset root that no frame reads.
bool LookOnly(const std::string& part) {
    return part == "shaders";
}

void AddFile(Fnv1a& h, const fs::path& root, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The path goes in beside the bytes, so a renamed file changes the hash; being relative to the
    // root, it does not depend on where the assets are installed.
    h.Text(fs::relative(file, root).generic_string());
    h.Text(bytes);
}

std::uint64_t HashEntry(const fs::path& root, const fs::path& part) {
    Fnv1a h;
    if (fs::is_regular_file(part)) {
        AddFile(h, root, part);
        return h.value();
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(part))
        if (e.is_regular_file()) files.push_back(e.path());
    // Directory order is unspecified and the hash depends on the order of its input, so equal
    // folders need the sort to hash alike.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) AddFile(h, root, f);
    return h.value();
}

}  // namespace

ContentHash ContentHash::Of(const fs::path& root) {
    ContentHash c;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(root, ec)) {
        const std::string name = e.path().filename().string();
        // Both exclusions apply to top-level names only; a dot file deeper down is hashed.
        if (!LookOnly(name) && name.front() != '.') c.parts[name] = HashEntry(root, e.path());
    }
    return c;
}

const ContentHash& ContentHash::OfAssets() {
    static std::mutex lock;
    static fs::path root;
    static ContentHash hash;
    std::lock_guard guard(lock);
    // Files are read again only when the root changes or nothing was found, so edits made during a
    // run do not show.
    if (root != AssetPaths::Root() || hash.parts.empty()) {
        root = AssetPaths::Root();
        hash = Of(root);
    }
    return hash;
}

std::vector<std::string> ContentHash::Differences(const ContentHash& other) const {
    std::vector<std::string> out;
    for (const auto& [name, h] : parts) {
        auto it = other.parts.find(name);
        if (it == other.parts.end() || it->second != h) out.push_back(name);
    }
    // Adds only names absent here, so none is listed twice: {a:1, b:2} against {b:3, c:4} gives a,
    // b, c.
    for (const auto& [name, h] : other.parts)
        if (!parts.count(name)) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

nlohmann::json ContentHash::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [name, h] : parts) j[name] = fmt::format("{:016x}", h);
    return j;
}

ContentHash ContentHash::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("\"content\" is not an object");
    ContentHash c;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string text = it.value().is_string() ? it.value().get<std::string>() : "";
        // Checked before std::stoull, which would accept a sign or stop quietly at a stray
        // character. Sixteen digits fit 64 bits exactly, and a value that is not a string arrives
        // as "" and fails on length.
        if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
            throw std::runtime_error("content hash of \"" + it.key() + "\" is not 16 hex digits");
        c.parts[it.key()] = std::stoull(text, nullptr, 16);
    }
    return c;
}

}  // namespace arena
