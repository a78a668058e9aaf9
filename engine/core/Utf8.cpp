/*
 * Steps through UTF-8 one character at a time, with SequenceLength as the single judge of what is
 * well formed. The other functions advance by its result; where it gives 0, IsValid stops and the
 * rest move on one byte, so they always finish and agree on what counts as a character.
 */
#include "engine/core/Utf8.h"

namespace arena {

std::size_t Utf8::LeadLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;  // C0 and C1 only start overlong forms
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;  // from F5 on, past U+10FFFF
    return 0;
}

std::size_t Utf8::SequenceLength(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    const std::size_t n = LeadLength(c);
    // Also catches a sequence cut off by the end of the text, before its missing bytes are read.
    if (n == 0 || i + n > s.size()) return 0;
    // The mask keeps the lead byte's payload bits. For E4 B8 AD, n is 3 and E4 & 0F is 4; adding
    // six bits from each following byte gives 0x138, then 0x4E2D.
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // kMin is the smallest value that needs n bytes: E0 80 80 decodes to 0, below 0x800, so it is
    // refused.
    if (cp < kMin[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return n;
}

bool Utf8::IsValid(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = SequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::size_t Utf8::Length(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++count) {
        std::size_t n = SequenceLength(s, i);
        i += n ? n : 1;
    }
    return count;
}

std::string Utf8::Truncate(std::string_view s, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t c = 0; c < count && i < s.size(); ++c) {
        std::size_t n = SequenceLength(s, i);
        i += n ? n : 1;
    }
    return std::string(s.substr(0, i));
}

std::string Utf8::DropLast(std::string_view s) {
    const std::size_t n = Length(s);
    return n == 0 ? std::string() : Truncate(s, n - 1);
}

std::string Utf8::Sanitise(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = SequenceLength(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The control check applies to single bytes only; longer characters pass unchanged.
        if (n > 1 || (c >= 0x20 && c != 0x7F)) out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace arena
