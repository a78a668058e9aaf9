/*
 * Builds the full .NET names of the types in a record file and recognises them again. The Is tests
 * compare against whole strings made by the same builders, one for each accepted mscorlib
 * generation, so a name that differs in spacing or mixes generations is refused.
 */
#include "game/record/nrbf/DotNetNames.h"

namespace arena::game::nrbf {

std::string DotNetNames::Mscorlib(std::string_view version) {
    return "mscorlib, Version=" + std::string(version) +
           ", Culture=neutral, PublicKeyToken=b77a5c561934e089";
}

// "[System.String, mscorlib, Version=..., Culture=neutral, PublicKeyToken=...]"
std::string DotNetNames::Qualified(std::string_view type, std::string_view version) {
    return "[" + std::string(type) + ", " + Mscorlib(version) + "]";
}

std::string DotNetNames::Dictionary(std::string_view version) {
    // The number after the backtick is the count of type arguments. Each argument has its own
    // brackets, because its qualified name contains commas too.
    return "System.Collections.Generic.Dictionary`2[" + Qualified("System.String", version) + "," +
           Qualified("System.Int32", version) + "]";
}

std::string DotNetNames::Comparer(std::string_view version) {
    return "System.Collections.Generic.GenericEqualityComparer`1[" +
           Qualified("System.String", version) + "]";
}

std::string DotNetNames::KeyValuePair(std::string_view version) {
    return "System.Collections.Generic.KeyValuePair`2[" + Qualified("System.String", version) +
           "," + Qualified("System.Int32", version) + "]";
}

std::string DotNetNames::KeyValuePairArray(std::string_view version) {
    return KeyValuePair(version) + "[]";
}

bool DotNetNames::IsMscorlib(std::string_view library) {
    return EitherVersion<Mscorlib>(library);
}
bool DotNetNames::IsDictionary(std::string_view name) {
    return EitherVersion<Dictionary>(name);
}
bool DotNetNames::IsComparer(std::string_view name) {
    return EitherVersion<Comparer>(name);
}

bool DotNetNames::IsKeyValuePair(std::string_view name) {
    return EitherVersion<KeyValuePair>(name);
}

bool DotNetNames::IsKeyValuePairArray(std::string_view name) {
    return EitherVersion<KeyValuePairArray>(name);
}

bool DotNetNames::IsRecordClass(std::string_view name) {
    if (name == kRecordClass) return true;
    // The dot makes the match start at a name boundary: Game.PlayerData passes and MyPlayerData
    // does not. The length test also refuses a bare .PlayerData with no namespace before it.
    const std::string dotted = "." + std::string(kRecordClass);
    return name.size() > dotted.size() && name.ends_with(dotted);
}

}  // namespace arena::game::nrbf
