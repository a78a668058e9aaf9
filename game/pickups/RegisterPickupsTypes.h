/*
 * Declares the function that enters the pickup components in a registry.
 */
#pragma once

#include "engine/core/TypeRegistry.h"

namespace arena::game {

void RegisterPickupsTypes(TypeRegistry& r);

}  // namespace arena::game
