/*
 * Declares the one call that registers this folder's component types.
 */
#pragma once

#include "engine/core/TypeRegistry.h"

namespace arena::game {

void RegisterCharactersTypes(TypeRegistry& r);

}  // namespace arena::game
