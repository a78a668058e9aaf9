#pragma once

namespace arena {

class TypeRegistry;

/// Registers the input components (the on-screen joystick) by class name.
void RegisterInputTypes(TypeRegistry& r);

}  // namespace arena
