#pragma once
// SpriteBatch: the camera-facing geometry of one frame: every particle as a billboard quad and
// every line renderer as a ribbon turned towards the camera, as plain triangles. Built on the
// CPU (tested headless); the renderer draws each list in one call.

#include "engine/core/Math.h"

#include <vector>

namespace arena {
class LineRenderer;
class ParticleSystem;
}  // namespace arena

namespace arena::app {

struct SpriteVertex {
    Vector3 position;
    Vector2 uv;
    Vector4 color;
};

class SpriteBatch {
public:
    std::vector<SpriteVertex> particles;
    std::vector<SpriteVertex> lines;

    /// Gathers the current world's particle systems and line renderers as seen from a camera
    /// at `eye` whose right and up axes are `right` and `up`.
    void Build(const Vector3& eye, const Vector3& right, const Vector3& up);
    void AddParticles(const ParticleSystem& system, const Vector3& right, const Vector3& up);
    void AddLine(const LineRenderer& line, const Vector3& eye);

private:
    void Quad(std::vector<SpriteVertex>& out, const Vector3 corners[4], const Vector4 colors[4]);
};

}  // namespace arena::app
