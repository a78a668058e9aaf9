#include "engine/storage/JsonFile.h"

#include <set>
#include <string>
#include <vector>

namespace arena {
namespace {

using Json = nlohmann::json;

// The library's messages start with "[json.exception.parse_error.101] "; the rest is the reason.
std::string Reason(const Json::exception& e) {
    std::string what = e.what();
    if (what.starts_with("[json.exception.")) {
        const auto close = what.find("] ");
        if (close != std::string::npos) what.erase(0, close + 2);
    }
    return what;
}

// Watches the parse: one set of keys per open object (none for a list), the innermost last.
class Strictness {
public:
    bool operator()(int, Json::parse_event_t event, Json& parsed) {
        using E = Json::parse_event_t;
        if (event == E::object_start || event == E::array_start) {
            if (open_.size() >= std::size_t(JsonFile::kMaxDepth))
                throw JsonError("nested deeper than " + std::to_string(JsonFile::kMaxDepth) +
                                " levels");
            open_.push_back({event == E::object_start, LastKey(), {}});
        } else if (event == E::object_end || event == E::array_end) {
            open_.pop_back();
        } else if (event == E::key) {
            Key(parsed.get_ref<const std::string&>());
        }
        return true;
    }

private:
    struct Level {
        bool object;
        std::string under;  // the key that holds this object or list, if any
        std::set<std::string> keys;
        std::string last;
    };
    // The key the next object or list sits under: a list's entries sit under the list's key.
    std::string LastKey() const {
        if (open_.empty()) return {};
        return open_.back().object ? open_.back().last : open_.back().under;
    }
    void Key(const std::string& key) {
        Level& level = open_.back();
        if (!level.keys.insert(key).second)
            throw JsonError("the key \"" + key + "\" appears twice in one object" +
                            (level.under.empty() ? "" : " (in \"" + level.under + "\")"));
        level.last = key;
    }
    std::vector<Level> open_;
};

}  // namespace

Json JsonFile::Parse(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end(), Strictness());
    } catch (const Json::exception& e) {
        throw JsonError(Reason(e));
    }
}

std::optional<Json> JsonFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    std::optional<std::vector<std::uint8_t>> bytes = AtomicFile::Read(file, maxBytes);
    if (!bytes) return std::nullopt;
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace arena
