/*
 * Declares the one call that registers the health components' types.
 */
#pragma once

#include "engine/core/TypeRegistry.h"

namespace arena::game {

void RegisterHealthTypes(TypeRegistry& r);

}  // namespace arena::game
