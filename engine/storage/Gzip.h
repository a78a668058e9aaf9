#pragma once
// Gzip: whole files compressed in memory, in the gzip format (so `zcat` reads them), for the
// files the game writes in bulk (replays). Reading takes plain bytes as they are, so a file
// written uncompressed by hand reads too.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace arena {

class Gzip {
public:
    static std::vector<std::uint8_t> Compress(std::string_view text);
    /// The parts compressed one after another into one stream, as if they were one text: a
    /// file kept in pieces is packed without joining them first.
    static std::vector<std::uint8_t> Compress(std::span<const std::string_view> parts);
    /// The text of gzip bytes, or the bytes themselves when they are not gzip. Throws
    /// std::runtime_error on a damaged stream or one that would unpack beyond maxBytes.
    static std::string Decompress(std::span<const std::uint8_t> bytes, std::size_t maxBytes);
};

}  // namespace arena
