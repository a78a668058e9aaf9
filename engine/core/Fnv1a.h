#pragma once
// Fnv1a: a 64-bit FNV-1a hash taken eight bytes at a time (then byte by byte for the rest), so
// the number is the same in every build on every little-endian machine the game runs on. For
// fingerprints (a world's state, the game's data files), not for security.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace arena {

class Fnv1a {
public:
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            h_ = (h_ ^ word) * kPrime;
        }
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * kPrime;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    /// The length first, so that ("ab", "c") and ("a", "bc") differ.
    void Text(std::string_view s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    std::uint64_t value() const { return h_; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace arena
