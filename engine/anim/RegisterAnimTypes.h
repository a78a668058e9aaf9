#pragma once

namespace arena {

class TypeRegistry;

/// Registers the Animator by its class name.
void RegisterAnimTypes(TypeRegistry& r);

}  // namespace arena
