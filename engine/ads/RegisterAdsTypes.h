#pragma once

namespace arena {

class TypeRegistry;

/// Registers the advertising service's runner component by its class name.
void RegisterAdsTypes(TypeRegistry& r);

}  // namespace arena
