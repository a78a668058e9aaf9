#pragma once

#include "engine/core/TypeRegistry.h"

namespace arena::game {

/// The upgrade components, and the ability classes data files may name.
void RegisterUpgradesTypes(TypeRegistry& r);

}  // namespace arena::game
