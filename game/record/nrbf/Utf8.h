#pragma once
// UTF-8 well-formedness, as strings in a record must be.

#include <cstddef>
#include <string_view>

namespace arena::game::nrbf {

class Utf8 {
public:
    /// Whether text is well-formed UTF-8: no overlong forms, surrogates or values past U+10FFFF.
    static bool IsValid(std::string_view text);
    /// Length of the sequence a lead byte starts (1 to 4), or 0 when it cannot start one.
    static std::size_t SequenceLength(unsigned char lead);
};

}  // namespace arena::game::nrbf
