#pragma once
// Little-endian writer of the MS-NRBF building blocks.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace arena::game::nrbf {

class ByteWriter {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Int32(std::int32_t value);
    /// IEEE single, bit for bit (NaN payloads included).
    void Single(float value);
    /// 7-bit encoded byte length, then the bytes.
    void LengthPrefixedString(std::string_view text);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace arena::game::nrbf
