#pragma once
// Engine start-up: the component types every data file may name, and the systems every world
// runs, in the order they take part in a frame.

namespace arena {

class TypeRegistry;
class World;

/// Registers every engine component by class name (once; later calls do nothing).
void RegisterEngineTypes(TypeRegistry& registry);
/// Adds the engine's systems to a fresh world: input first, scene loading last.
void InstallEngineSystems(World& world);

}  // namespace arena
