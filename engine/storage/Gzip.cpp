/*
 * Packs text into one gzip stream and unpacks it again, wholly in memory, through zlib.
 * Compression sizes its output for the worst case up front, while unpacking grows its result chunk
 * by chunk under a limit. Both release zlib's state before they throw over a bad stream.
 */
#include "engine/storage/Gzip.h"

#include <zlib.h>

namespace arena {
namespace {

constexpr int kGzipWindow = 15 + 16;  // the largest window, with a gzip header

bool IsGzip(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 0x1f && bytes[1] == 0x8b;
}

}  // namespace

std::vector<std::uint8_t> Gzip::Compress(std::string_view text) {
    return Compress(std::span<const std::string_view>(&text, 1));
}

std::vector<std::uint8_t> Gzip::Compress(std::span<const std::string_view> parts) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot start compressing");
    std::size_t total = 0;
    for (std::string_view part : parts) total += part.size();
    // deflateBound gives the largest possible result for this total, so the loop below needs no
    // code to grow the buffer.
    std::vector<std::uint8_t> out(deflateBound(&z, uLong(total)) + 32);
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    // With room for the bound, every part is taken whole; the stream ends with the last.
    bool taken = true;
    for (std::string_view part : parts) {
        // deflate can report Z_BUF_ERROR when it has nothing to do, which would be taken for a
        // failure.
        if (part.empty()) continue;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(part.data()));
        z.avail_in = uInt(part.size());
        taken = deflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_in == 0;
        if (!taken) break;
    }
    // Z_FINISH flushes what zlib still holds and writes the trailer; only Z_STREAM_END means that
    // the stream is complete.
    const int status = taken ? deflate(&z, Z_FINISH) : Z_STREAM_ERROR;
    out.resize(z.total_out);
    deflateEnd(&z);
    if (status != Z_STREAM_END) throw std::runtime_error("cannot compress");
    return out;
}

std::string Gzip::Decompress(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
    if (!IsGzip(bytes)) return std::string(bytes.begin(), bytes.end());
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK) throw std::runtime_error("cannot start unpacking");
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = uInt(bytes.size());
    std::string out;
    int status = Z_OK;
    char chunk[1 << 16];
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
        // Checked after each 64 KiB chunk, so the text passes the limit by one chunk at most.
        // Setting the status ends the loop and still lets inflateEnd run.
        if (out.size() > maxBytes) status = Z_MEM_ERROR;
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END)
        throw std::runtime_error(out.size() > maxBytes
                                     ? "unpacks beyond the largest size read"
                                     : "the compressed data is damaged or cut short");
    return out;
}

}  // namespace arena
