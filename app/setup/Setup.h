#pragma once
// What every world of the game is made of: engine and game types, and their systems.

namespace arena {
class World;
namespace app {
/// Registers every component type of the engine and the game.
void RegisterTypes();
/// Installs the systems a world of the game runs.
void SetupWorld(World& world);
}  // namespace app
}  // namespace arena
