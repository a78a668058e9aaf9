#pragma once
// UTF-8 text by characters (code points) rather than bytes: a name of four Chinese characters
// is 12 bytes but four characters. Well-formed means no overlong forms, no surrogates and
// nothing past U+10FFFF; text fields clean what they are given, the record reader refuses it.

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
    /// Whether every byte of `text` belongs to a well-formed character.
    static bool IsValid(std::string_view text);

    /// Bytes of the well-formed character starting at `i`, or 0 when it is malformed.
    static std::size_t SequenceLength(std::string_view text, std::size_t i);
    /// Bytes of a character that starts with `lead` (1 to 4), or 0 when no well-formed one can.
    static std::size_t LeadLength(unsigned char lead);
};

}  // namespace arena
