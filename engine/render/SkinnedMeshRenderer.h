#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace arena {

/// Draws a character body whose pose the renderer takes from the Animator on the object or
/// its nearest ancestor (state, normalised time and parameters).
class SkinnedMeshRenderer : public Renderer {
public:
    /// The body's geometry in its rest pose.
    std::shared_ptr<Mesh> sharedMesh;
    /// The transform the pose is relative to; its own object when empty.
    Ref<Transform> rootBone;

    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
        v.Field("sharedMesh", sharedMesh);
        v.Field("rootBone", rootBone);
    }
};

}  // namespace arena
