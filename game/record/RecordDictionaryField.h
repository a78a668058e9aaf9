#pragma once
// A RecordDictionary as a reflected field: an object of item name: count, so scenario paths
// read a record's dictionaries (PlayerStats.playerData.purchaseRecord) and may set them.
// Reading a value replaces the whole dictionary.

#include "engine/core/FieldTraits.h"
#include "game/record/RecordDictionary.h"

template <>
struct arena::FieldTraits<arena::game::RecordDictionary>
    : arena::PlainCopy<arena::game::RecordDictionary> {
    static constexpr const char* kName = "dictionary";
    static void Read(game::RecordDictionary& v, const Json& j, ReadContext& ctx) {
        if (!j.is_object()) field_detail::Mismatch("an object of name: count", j);
        game::RecordDictionary read;
        for (auto it = j.begin(); it != j.end(); ++it) {
            std::int32_t count = 0;
            FieldTraits<std::int32_t>::Read(count, it.value(), ctx);
            read.Set(it.key(), count);
        }
        v = std::move(read);
    }
    static Json Write(const game::RecordDictionary& v) {
        Json out = Json::object();
        for (const auto& [name, count] : v.Pairs()) out[name] = count;
        return out;
    }
};
