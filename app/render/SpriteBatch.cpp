/*
 * Rebuilds two triangle lists each time Build is called: billboards for particles, camera-facing
 * ribbons for lines. Build empties both lists, walks the live components of the render world and
 * skips disabled or inactive ones. AddParticles and AddLine append without clearing, and both emit
 * their geometry through Quad.
 */
#include "app/render/SpriteBatch.h"

#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

namespace arena::app {
namespace {

Vector4 ToVec(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

bool Shown(const Component& c) {
    return c.enabled() && c.gameObject().activeInHierarchy();
}

}  // namespace

void SpriteBatch::Build(const Vector3& eye, const Vector3& right, const Vector3& up) {
    particles.clear();
    lines.clear();
    for (ParticleSystem* p : RenderWorld::Get().particleSystems().Live())
        if (Shown(*p)) AddParticles(*p, right, up);
    for (Renderer* r : RenderWorld::Get().renderers().Live())
        if (auto* line = dynamic_cast<LineRenderer*>(r); line && Shown(*line)) AddLine(*line, eye);
}

void SpriteBatch::AddParticles(const ParticleSystem& system, const Vector3& right,
                               const Vector3& up) {
    // Local particles move with the system's transform; the others are already in world space.
    bool local = system.simulationSpace == ParticleSystemSimulationSpace::Local;
    Transform& t = system.transform();
    for (const Particle& p : system.particles()) {
        Vector3 c = local ? t.TransformPoint(p.position) : p.position;
        Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        const Vector3 corners[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
        Vector4 color = ToVec(p.color);
        // Fades out linearly over the particle's life: age 1.5 of 2 leaves a quarter of the alpha.
        // The floor on the lifetime avoids dividing by zero.
        color.a *= 1.0f - std::clamp(p.age / std::max(p.lifetime, 1e-4f), 0.0f, 1.0f);
        const Vector4 colors[4] = {color, color, color, color};
        Quad(particles, corners, colors);
    }
}

void SpriteBatch::AddLine(const LineRenderer& line, const Vector3& eye) {
    std::vector<Vector3> points = line.WorldPositions();
    // Closing repeats the first point, so three points give three segments. Two points stay open,
    // as closing them would draw the same segment twice.
    if (line.loop && points.size() > 2) points.push_back(points.front());
    std::size_t segments = points.size() < 2 ? 0 : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        Vector3 a = points[i], b = points[i + 1], along = b - a;
        Vector3 side = glm::cross(along, eye - a);
        // A segment of no length, or one pointing straight at the eye, has no sideways direction
        // to normalise.
        if (glm::dot(side, side) < 1e-12f) continue;
        side = glm::normalize(side);
        // Width and colour follow the point index, not the distance: of four segments, the second
        // runs from 0.25 to 0.5.
        float ta = float(i) / float(segments), tb = float(i + 1) / float(segments);
        Vector3 sa = side * (line.WidthAt(ta) * 0.5f), sb = side * (line.WidthAt(tb) * 0.5f);
        const Vector3 corners[4] = {a - sa, b - sb, b + sb, a + sa};
        Vector4 ca = ToVec(math::Lerp(line.startColor, line.endColor, ta));
        Vector4 cb = ToVec(math::Lerp(line.startColor, line.endColor, tb));
        const Vector4 colors[4] = {ca, cb, cb, ca};
        Quad(lines, corners, colors);
    }
}

void SpriteBatch::Quad(std::vector<SpriteVertex>& out, const Vector3 corners[4],
                       const Vector4 colors[4]) {
    static const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Two triangles share the diagonal from corner 0 to corner 2, so corners must come in order
    // around the quad.
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({corners[i], uv[i], colors[i]});
}

}  // namespace arena::app
