/*
 * Declares the call that registers the run's component types.
 */
#pragma once

#include "engine/core/TypeRegistry.h"

namespace arena::game {

void RegisterRunTypes(TypeRegistry& r);

}  // namespace arena::game
