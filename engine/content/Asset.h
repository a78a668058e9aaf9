#pragma once
// Asset: what every named data asset (mesh, material, animator controller, clip, mixer) shares.
// An asset is either registered by name in its kind's AssetLibrary or declared inline in a
// field of a data file; an inline one keeps the JSON it was made from so it writes back as-is.

#include "engine/core/Reflection.h"

#include <string>

namespace arena {

struct Asset {
    /// The name it is registered under; empty for an inline asset.
    std::string name;
    /// The definition an inline asset was read from (null for named and built-in assets).
    Json source;
};

}  // namespace arena
