#pragma once

#include "engine/render/Renderer.h"

namespace arena {

/// Draws the MeshFilter's mesh of its object with its materials.
class MeshRenderer : public Renderer {
public:
    template <class V>
    void Reflect(V& v) {
        Renderer::Reflect(v);
    }
};

}  // namespace arena
