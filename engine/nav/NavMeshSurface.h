#pragma once
#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"

namespace arena {

/// Builds the level's navigation mesh on its first frame, once every object of the scene exists
/// (or takes the one its scene's background load built).
class NavMeshSurface final : public Component {
public:
    /// Layers whose static colliders make up the mesh; 0 takes the project's navigation layers.
    LayerMask layerMask{0};

    template <class V>
    void Reflect(V& v) {
        v.Field("layerMask", layerMask);
        v.Op("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
    }

    void Start() override { BuildNavMesh(); }
    void BuildNavMesh();
};

}  // namespace arena
