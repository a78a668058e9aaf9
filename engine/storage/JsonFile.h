#pragma once
// JSON data files, read strictly: the whole of a regular file of bounded size, parsed so that
// no damaged or hostile text gets through as something else. Refused: a key written twice in
// one object (the JSON library would keep the last one silently), nesting deeper than
// kMaxDepth (so that nothing that walks a document recursively can be driven off the stack),
// and numbers beyond a double. Scenes, templates, project settings, the catalogue, scenario
// files and the preferences are all read through here.

#include "engine/storage/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace arena {

/// Text that is not acceptable JSON; what() gives the reason (with line and column when the
/// syntax is wrong).
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonFile {
public:
    /// Objects and lists nested deeper than this are refused; the deepest shipped file nests 15.
    static constexpr int kMaxDepth = 100;

    /// Throws JsonError.
    static nlohmann::json Parse(std::string_view text);
    /// The parsed file, or nothing when it does not exist. Throws FileError when it cannot be
    /// read, is not a regular file or is larger than maxBytes, and JsonError.
    static std::optional<nlohmann::json> Read(const std::filesystem::path& file,
                                              std::size_t maxBytes);
};

}  // namespace arena
