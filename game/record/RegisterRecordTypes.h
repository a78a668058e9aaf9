#pragma once

namespace arena {
class TypeRegistry;
namespace game {
/// Registers the record's components.
void RegisterRecordTypes(TypeRegistry& r);
}  // namespace game
}  // namespace arena
