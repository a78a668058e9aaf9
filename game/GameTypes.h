#pragma once
// Registers every component type of the game with the engine's type registry.

namespace arena {
class TypeRegistry;
namespace game {
void RegisterGameTypes(TypeRegistry& registry);
}
}  // namespace arena
