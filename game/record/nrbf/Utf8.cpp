/*
 * Checks text one sequence at a time: the lead byte gives the length, the second byte must fall in
 * a range that depends on the lead, and later bytes need only be continuations. The first mismatch
 * ends the scan.
 */
#include "game/record/nrbf/Utf8.h"

namespace arena::game::nrbf {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Checks the second byte, which alone rules out overlong forms, surrogates and > U+10FFFF.
bool SecondByteAllowed(unsigned char lead, unsigned char second) {
    // E0 80 to E0 9F would spell values below U+0800, which two bytes already cover.
    if (lead == 0xE0) return second >= 0xA0 && second <= 0xBF;
    if (lead == 0xED) return second >= 0x80 && second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90 && second <= 0xBF;
    if (lead == 0xF4) return second >= 0x80 && second <= 0x8F;
    return IsContinuation(second);
}

}  // namespace

std::size_t Utf8::SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong forms of values below U+0080, so they fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool Utf8::IsValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = SequenceLength(lead);
        // Rejects a sequence cut off by the end of the text, so the reads at i + 1 and i + k stay
        // in bounds.
        if (n == 0 || text.size() - i < n) return false;
        if (n > 1 && !SecondByteAllowed(lead, static_cast<unsigned char>(text[i + 1])))
            return false;
        for (std::size_t k = 2; k < n; ++k)
            if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return false;
        i += n;
    }
    return true;
}

}  // namespace arena::game::nrbf
