#pragma once
// The bytes of playerData.bin: one MS-NRBF object graph, as a .NET BinaryFormatter writes it.

#include "game/record/PlayerData.h"
#include "game/record/RecordFormatError.h"

#include <cstdint>
#include <span>
#include <vector>

namespace arena::game {

class RecordCodec {
public:
    static std::vector<std::uint8_t> Encode(const PlayerData& data);
    /// Decodes untrusted bytes; throws RecordFormatError for anything but one whole record.
    static PlayerData Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace arena::game
