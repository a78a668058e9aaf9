#pragma once

#include "engine/core/TypeRegistry.h"

namespace arena::game {

/// Registers the weapon components by their data names.
void RegisterWeaponsTypes(TypeRegistry& r);

}  // namespace arena::game
