#pragma once

namespace arena {

class TypeRegistry;

/// Registers every widget component (the on-screen joystick too), and Camera, by class name.
void RegisterUiTypes(TypeRegistry& r);

}  // namespace arena
