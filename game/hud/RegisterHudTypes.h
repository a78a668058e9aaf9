/*
 * Declares the HUD's registration call, with TypeRegistry only forward-declared.
 */
#pragma once

namespace arena {
class TypeRegistry;
}

namespace arena::game {

void RegisterHudTypes(TypeRegistry& r);

}  // namespace arena::game
