#pragma once

namespace arena {

class TypeRegistry;

/// Registers every widget component, and Camera, by its class name.
void RegisterUiTypes(TypeRegistry& r);

}  // namespace arena
