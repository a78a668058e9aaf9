/*
 * Ties the name "VariableJoystick" to its component type in the given registry.
 */
#include "engine/input/RegisterInputTypes.h"

#include "engine/input/VariableJoystick.h"

namespace arena {

void RegisterInputTypes(TypeRegistry& r) {
    r.Register<VariableJoystick>("VariableJoystick");
}

}  // namespace arena
