/*
 * Joins a player record to its bytes: encoding is one call, while decoding parses the bytes into a
 * graph and then reads the record from it.
 */
#include "game/record/RecordCodec.h"

#include "game/record/nrbf/NrbfParser.h"
#include "game/record/nrbf/RecordDecoder.h"
#include "game/record/nrbf/RecordEncoder.h"

namespace arena::game {

std::vector<std::uint8_t> RecordCodec::Encode(const PlayerData& data) {
    return nrbf::RecordEncoder::Encode(data);
}

PlayerData RecordCodec::Decode(std::span<const std::uint8_t> bytes) {
    return nrbf::RecordDecoder::Decode(nrbf::NrbfParser::Parse(bytes));
}

}  // namespace arena::game
