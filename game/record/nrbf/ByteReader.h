#pragma once
// Bounded little-endian reader over a record's bytes. Every read checks that the bytes are
// there first, so nothing is ever sized by a count the input merely claims.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace arena::game::nrbf {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t Byte();
    std::int32_t Int32();
    /// Next n bytes, checked to be present.
    std::string_view Bytes(std::size_t n);
    void Skip(std::size_t n) { Bytes(n); }
    /// A string: 7-bit encoded byte length, then that many bytes of well-formed UTF-8.
    std::string LengthPrefixedString();
    /// A length as .NET writes it: 7 bits per byte, low bits first, at most 5 bytes.
    std::uint32_t SevenBitLength();

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }

    /// Throws RecordFormatError at the current offset.
    [[noreturn]] void Fail(const std::string& reason) const;
    /// Throws RecordFormatError at the given offset.
    [[noreturn]] static void FailAt(std::size_t offset, const std::string& reason);

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace arena::game::nrbf
