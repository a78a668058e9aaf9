#pragma once
#include "engine/core/TypeRegistry.h"

namespace arena {

/// Makes every physics component known to data files by its class name.
void RegisterPhysicsTypes(TypeRegistry& r);

}  // namespace arena
