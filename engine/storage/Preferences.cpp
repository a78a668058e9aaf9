/*
 * Keeps the player's integer settings in a process-wide map backed by one JSON file. Every access
 * goes through Values, which reads the file on first use, after Reload, or once the data folder's
 * generation has moved on. Changes go to the map first and are then written out whole. A damaged
 * file is moved aside before a fresh one may take its place; if that fails, saving is refused for
 * as long as this store lives.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/JsonFile.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <optional>

namespace arena {
namespace {

// What was read from the data folder of one generation (DataDirectory::Generation).
struct Store {
    std::uint64_t generation = 0;
    std::map<std::string, int> values;
    /// Set when a damaged file could not be moved aside: it is never saved over.
    bool saveRefused = false;
};

// Empty until the first access and again after Reload.
std::optional<Store>& Cache() {
    static std::optional<Store> cache;
    return cache;
}

// Preferences are a handful of numbers; anything bigger is not ours.
constexpr std::size_t kMaxBytes = 64 * 1024;

// A stored value that is not a 32-bit whole number (true, 1.9, 1e30, "loud") is dropped
// alone, so that one bad value costs that one setting and not the others.
std::map<std::string, int> ValuesOf(const nlohmann::json& doc, const std::filesystem::path& file) {
    std::map<std::string, int> values;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const nlohmann::json& v = it.value();
        // Unsigned values are compared as unsigned: 18446744073709551615 read as signed would
        // become -1 and pass. Negative numbers such as -5 take the signed branch.
        const bool whole = v.is_number_integer() &&
                           (v.is_number_unsigned() ? v.get<std::uint64_t>() <= INT32_MAX
                                                   : v.get<std::int64_t>() >= INT32_MIN &&
                                                         v.get<std::int64_t>() <= INT32_MAX);
        if (whole)
            values[it.key()] = v.get<int>();
        else
            Log::Warning("preferences {}: \"{}\" is {}, not a 32-bit whole number; it is reset",
                         file.string(), it.key(), v.dump());
    }
    return values;
}

std::map<std::string, int> ReadFile(const std::filesystem::path& file, bool& saveRefused) {
    try {
        auto doc = JsonFile::Read(file, kMaxBytes);
        if (!doc) return {};
        // Thrown into the catch below, so that valid JSON of the wrong shape, such as a list, is
        // set aside like a damaged file.
        if (!doc->is_object()) throw JsonError("not an object of key: number");
        return ValuesOf(*doc, file);
    } catch (const std::exception& e) {
        // Moving the file frees its name, so the next save cannot destroy what the player might
        // still recover.
        try {
            auto aside = AtomicFile::KeepAside(file, std::chrono::system_clock::now());
            Log::Warning("preferences {} are damaged ({}); kept as {} and starting empty",
                         file.string(), e.what(), aside.string());
        } catch (const FileError& moveError) {
            saveRefused = true;
            Log::Error("preferences {} are damaged ({}) and cannot be kept aside: {}",
                       file.string(), e.what(), moveError.what());
        }
        return {};
    }
}

}  // namespace

std::filesystem::path Preferences::File() {
    return DataDirectory::Path() / "prefs.json";
}

std::map<std::string, int>& Preferences::Values() {
    const std::uint64_t generation = DataDirectory::Generation();
    if (!Cache() || Cache()->generation != generation) {
        // Replaces the old store, so a reference from an earlier Values call must not be kept
        // across a folder change or a Reload.
        Store& store = Cache().emplace();
        store.generation = generation;
        store.values = ReadFile(File(), store.saveRefused);
    }
    return Cache()->values;
}

void Preferences::Reload() {
    Cache().reset();
}

int Preferences::GetInt(const std::string& key, int fallback) {
    auto& v = Values();
    auto it = v.find(key);
    // The fallback is returned but not stored, so HasKey stays false.
    return it == v.end() ? fallback : it->second;
}

bool Preferences::HasKey(const std::string& key) {
    return Values().count(key) != 0;
}

void Preferences::SetInt(const std::string& key, int value) {
    Values()[key] = value;
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    // An unknown key changes nothing, so the file is not rewritten.
    if (Values().erase(key)) Save();
}

void Preferences::Save() {
    // Must come before Cache() is dereferenced below, because this call fills it.
    std::map<std::string, int>& values = Values();
    if (Cache()->saveRefused) {
        Log::Error("preferences not saved: {} is damaged and still in the way", File().string());
        return;
    }
    // Starts as an object so that an empty map is written as {} and not null, which ReadFile would
    // treat as damage.
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : values) doc[k] = v;
    try {
        AtomicFile::WriteAtomically(File(), doc.dump(2) + "\n");
    } catch (const FileError& e) {
        // The change stays in memory, and the next successful save writes it too.
        Log::Error("preferences not saved: {}", e.what());
    }
}

}  // namespace arena
