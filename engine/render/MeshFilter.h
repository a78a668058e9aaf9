#pragma once

#include "engine/content/AssetLibrary.h"
#include "engine/core/Core.h"
#include "engine/render/Mesh.h"

namespace arena {

/// The mesh a MeshRenderer on the same object draws. A model made of several parts is several
/// objects, each with its own filter and renderer, under one root.
class MeshFilter : public Component {
public:
    /// The geometry, "asset:meshes/Cube" or an inline {"primitive": ...}; shared, never copied.
    std::shared_ptr<Mesh> mesh;

    template <class V>
    void Reflect(V& v) {
        v.Field("mesh", mesh);
    }
    std::shared_ptr<Mesh> sharedMesh() const { return mesh; }
};

}  // namespace arena
