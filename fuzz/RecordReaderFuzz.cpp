// Feeds arbitrary bytes to the record reader. Anything but a RecordFormatError escaping, a
// sanitizer report, or a record that does not survive a write and a read again is a bug.

#include "game/record/RecordCodec.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using arena::game::RecordCodec;
    arena::game::PlayerData record;
    try {
        record = RecordCodec::Decode(std::span(data, size));
    } catch (const arena::game::RecordFormatError&) {
        return 0;
    }
    const auto written = RecordCodec::Encode(record);
    const auto again = RecordCodec::Decode(written);
    if (RecordCodec::Encode(again) != written) std::abort();
    return 0;
}
