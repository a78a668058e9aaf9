#pragma once

namespace arena {
class TypeRegistry;
}

namespace arena::game {

/// Registers the front end's components: menus, scene moves, loading, music, coins.
void RegisterFrontendTypes(TypeRegistry& r);

}  // namespace arena::game
