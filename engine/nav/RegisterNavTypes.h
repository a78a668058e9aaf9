#pragma once
#include "engine/core/TypeRegistry.h"

namespace arena {

/// Makes every navigation component known to data files by its class name.
void RegisterNavTypes(TypeRegistry& r);

}  // namespace arena
