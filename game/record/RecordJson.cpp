/*
 * Builds the JSON view of a record field by field. ToJson copies the plain values, and sends
 * floats through Number and the dictionaries through Dictionary; the ordered JSON type keeps the
 * keys as inserted.
 */
#include "game/record/RecordJson.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace arena::game {

nlohmann::ordered_json RecordJson::ToJson(const PlayerData& data) {
    nlohmann::ordered_json json;
    json["id"] = data.id;
    json["coins"] = data.coins;
    json["equipmentId"] = data.equipmentId;
    json["bestscore"] = Number(data.bestscore);
    json["bestKill"] = Number(data.bestKill);
    json["TotalKill"] = Number(data.TotalKill);
    json["purchaseRecord"] = Dictionary(data.purchaseRecord);
    json["projectileRecord"] = Dictionary(data.projectileRecord);
    return json;
}

nlohmann::ordered_json RecordJson::Dictionary(const RecordDictionary& dictionary) {
    // Made an object up front, so an empty dictionary shows as {} and not as null.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : dictionary.Pairs()) json[key] = value;
    return json;
}

// Through the float's shortest text, so 0.1f shows as 0.1 and not 0.10000000149011612.
nlohmann::ordered_json RecordJson::Number(float value) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value)) return nullptr;
    return std::stod(fmt::format("{}", value));
}

}  // namespace arena::game
