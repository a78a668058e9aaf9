#pragma once
// A readable view of a player record, for tools and diagnostics.

#include "game/record/PlayerData.h"

#include <nlohmann/json.hpp>

namespace arena::game {

class RecordJson {
public:
    /// The eight fields by their names, in file order; dictionaries as objects in dictionary
    /// order. Floats are shown by their shortest exact text; NaN and infinities as null.
    static nlohmann::ordered_json ToJson(const PlayerData& data);

private:
    static nlohmann::ordered_json Dictionary(const RecordDictionary& dictionary);
    static nlohmann::ordered_json Number(float value);
};

}  // namespace arena::game
