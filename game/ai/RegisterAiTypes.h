/*
 * Declares the call that adds the AI component types to a registry.
 */
#pragma once

#include "engine/core/TypeRegistry.h"

namespace arena::game {

void RegisterAiTypes(TypeRegistry& r);

}  // namespace arena::game
