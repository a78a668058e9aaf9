/*
 * Answers level queries from an ability's table and builds abilities from JSON through the makers
 * that RegisterKind stored, so a class must be registered before a definition naming it is read.
 */
#include "game/abilities/AbilityBase.h"

#include "engine/content/AssetReadContext.h"

namespace arena::game {

const AbilityLevel* AbilityBase::Find(int level) const {
    // Matches the level number, not the position in the table; with duplicates the first entry
    // wins.
    for (const AbilityLevel& entry : abilityLevel)
        if (entry.level == level) return &entry;
    return nullptr;
}

float AbilityBase::GetLevelValue(int currentlevel) const {
    const AbilityLevel* entry = Find(currentlevel);
    return entry ? entry->value : 0;
}

int AbilityBase::GetLevelCost(int currentlevel) const {
    const AbilityLevel* entry = Find(currentlevel);
    return entry ? entry->cost : 0;
}

std::map<std::string, AbilityBase::Maker>& AbilityBase::Kinds() {
    static std::map<std::string, Maker> kinds;
    return kinds;
}

std::shared_ptr<AbilityBase> AbilityBase::FromJson(const Json& j) {
    if (!j.is_object()) throw FieldError("an ability definition is an object");
    if (!j.contains("type") || !j["type"].is_string())
        throw FieldError("type: an ability names its class, such as \"IncreasedDamageAbility\"");
    const std::string type = j["type"].get<std::string>();
    auto kind = Kinds().find(type);
    if (kind == Kinds().end()) throw FieldError("type: unknown ability class \"" + type + "\"");
    // The maker gets a copy without "type", which only picks the class and is not a field
    // AbilityBase reflects.
    Json fields = j;
    fields.erase("type");
    AssetReadContext ctx;
    return kind->second(fields, ctx);
}

}  // namespace arena::game
