#pragma once
// UTF-8 text by characters (code points) rather than bytes: a name of four Chinese characters
// is 12 bytes but four characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace arena {

class Utf8 {
public:
    /// Characters in `text`; each malformed byte counts as one.
    static std::size_t Length(std::string_view text);
    /// The first `count` characters.
    static std::string Truncate(std::string_view text, std::size_t count);
    /// `text` without its last character.
    static std::string DropLast(std::string_view text);
    /// Well-formed UTF-8 with malformed bytes replaced by U+FFFD and control characters
    /// (below U+0020, and U+007F) removed: what a text field accepts from typing or data.
    static std::string Sanitise(std::string_view text);

private:
    /// Bytes of the well-formed character starting at `i`, or 0 when it is malformed.
    static std::size_t SequenceLength(std::string_view text, std::size_t i);
};

}  // namespace arena
