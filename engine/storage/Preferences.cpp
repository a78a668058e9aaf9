#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>

namespace arena {
namespace {

std::optional<std::map<std::string, int>>& Cache() {
    static std::optional<std::map<std::string, int>> cache;
    return cache;
}

std::map<std::string, int> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto doc = nlohmann::json::parse(text.str());
        if (!doc.is_object()) throw std::runtime_error("not an object of key: number");
        std::map<std::string, int> values;
        for (auto it = doc.begin(); it != doc.end(); ++it) values[it.key()] = it.value().get<int>();
        return values;
    } catch (const std::exception& e) {
        auto aside = AtomicFile::KeepAside(file);
        Log::Warning("preferences {} are damaged ({}); kept as {} and starting empty", file.string(),
                     e.what(), aside.string());
        return {};
    }
}

}  // namespace

std::filesystem::path Preferences::File() { return DataDirectory::Path() / "prefs.json"; }

std::map<std::string, int>& Preferences::Values() {
    if (!Cache()) Cache() = ReadFile(File());
    return *Cache();
}

void Preferences::Reload() { Cache().reset(); }

int Preferences::GetInt(const std::string& key, int fallback) {
    auto& v = Values();
    auto it = v.find(key);
    return it == v.end() ? fallback : it->second;
}

bool Preferences::HasKey(const std::string& key) { return Values().count(key) != 0; }

void Preferences::SetInt(const std::string& key, int value) {
    Values()[key] = value;
    Save();
}

void Preferences::DeleteKey(const std::string& key) {
    if (Values().erase(key)) Save();
}

void Preferences::Save() {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : Values()) doc[k] = v;
    std::string error;
    if (!AtomicFile::Write(File(), doc.dump(2) + "\n", &error)) Log::Error("preferences not saved: {}", error);
}

}  // namespace arena
