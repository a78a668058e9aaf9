#pragma once
// What every world of the game is made of: engine and game types, and their systems.

#include <string>
#include <vector>

namespace arena {
class World;
namespace app {
/// Registers every component type of the engine and the game.
void RegisterTypes();
/// Installs the systems a world of the game runs.
void SetupWorld(World& world);
/// The files of the data folder a run reads, relative to it: the preferences and the player
/// record (a replay keeps them as the run found them).
std::vector<std::string> RunDataFiles();
}  // namespace app
}  // namespace arena
