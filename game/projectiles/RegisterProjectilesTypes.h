#pragma once

#include "engine/core/TypeRegistry.h"

namespace arena::game {

/// Registers the projectile components by their data names.
void RegisterProjectilesTypes(TypeRegistry& r);

}  // namespace arena::game
