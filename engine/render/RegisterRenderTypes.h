#pragma once

namespace arena {

class TypeRegistry;

/// Registers every render component by its class name (Camera is registered with the widgets).
void RegisterRenderTypes(TypeRegistry& r);

}  // namespace arena
