/*
 * Builds positions, normals, uvs and indices for simple shapes. Round solids give half their
 * outline as ProfilePoints, which Revolve sweeps about Y; boxes and quads go through AddFace,
 * while the plane and the torus lay out their own grids. Triangles wind counter-clockwise seen
 * from the side their normals point to, so any change of vertex order must keep that. Where one
 * place needs two normals or two uvs, the vertex is repeated instead of shared.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

namespace arena::primitives {

namespace {

constexpr float kTau = 6.28318530717958647692f;

/// One point of a profile revolved about Y: distance from the axis, height, and the normal in
/// the (outwards, up) plane.
struct ProfilePoint {
    float r, y;
    float nr, ny;
};

// Pushes to the three lists together, so one index serves them all. `n` may have any length but
// zero, as it is normalised here.
std::uint32_t AddVertex(Mesh& m, const Vector3& p, const Vector3& n, const Vector2& uv) {
    m.vertices.push_back(p);
    m.normals.push_back(glm::normalize(n));
    m.uv.push_back(uv);
    return std::uint32_t(m.vertices.size() - 1);
}

void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m.triangles.insert(m.triangles.end(), {a, b, c});
}

/// Revolves `profile` (bottom to top) about the Y axis. Consecutive points at the same place
/// make a hard edge and get no strip between them; a point on the axis closes the surface
/// with a fan instead of degenerate quads.
Mesh Revolve(const std::vector<ProfilePoint>& profile, int segments) {
    // The profile needs at least two points, since v divides by rows - 1. A sphere of 24 segments
    // and 16 rings gets 17 rows of 25 vertices, 425 in all, and 24 x (14 x 2 + 2) = 720 triangles,
    // because the two strips at the poles give one triangle per segment.
    Mesh m;
    const int rows = int(profile.size());
    const int cols = segments + 1;  // the seam column is repeated for its own uv
    for (int i = 0; i < rows; ++i) {
        const ProfilePoint& p = profile[i];
        for (int j = 0; j < cols; ++j) {
            float a = kTau * float(j) / float(segments);
            Vector3 dir{std::sin(a), 0, std::cos(a)};
            AddVertex(m, dir * p.r + Vector3(0, p.y, 0), dir * p.nr + Vector3(0, p.ny, 0),
                      {float(j) / float(segments), float(i) / float(rows - 1)});
        }
    }
    auto at = [cols](int i, int j) { return std::uint32_t(i * cols + j); };
    for (int i = 0; i + 1 < rows; ++i) {
        const ProfilePoint &lo = profile[i], &hi = profile[i + 1];
        // A cylinder's cap and wall meet in two such rows, alike in place but not in normal; a
        // strip between them would have no area.
        if (lo.r == hi.r && lo.y == hi.y) continue;
        for (int j = 0; j < segments; ++j) {
            if (lo.r > 0) AddTriangle(m, at(i, j), at(i, j + 1), at(i + 1, j + 1));
            if (hi.r > 0) AddTriangle(m, at(i, j), at(i + 1, j + 1), at(i + 1, j));
        }
    }
    return m;
}

/// A quarter circle of `rings` steps from angle a0 to a1 (radians from the equator, upwards)
/// around a centre at height `cy`.
void AddArc(std::vector<ProfilePoint>& out, float radius, float cy, float a0, float a1, int rings) {
    for (int k = 0; k <= rings; ++k) {
        float a = a0 + (a1 - a0) * float(k) / float(rings);
        float c = std::cos(a), s = std::sin(a);
        // The float cosine of a quarter turn only comes close to 0. Snapping it puts the pole
        // exactly on the axis, where Revolve closes the surface with a fan, and lets its normal
        // point straight along Y.
        float r = std::abs(c) < 1e-6f ? 0.0f : radius * c;
        out.push_back({r, cy + radius * s, r == 0 ? 0.0f : c, s});
    }
}

void AddFace(Mesh& m, const Vector3& n, const Vector3& u, const Vector3& v, const Vector3& half) {
    // The products are per component, so `half` supplies the extent along each axis: with (1, 2,
    // 3) the +X face lies at x = 1 and reaches 3 along Z and 2 along Y.
    Vector3 c = n * half, du = u * half, dv = v * half;
    std::uint32_t a = AddVertex(m, c - du - dv, n, {0, 0});
    std::uint32_t b = AddVertex(m, c + du - dv, n, {1, 0});
    std::uint32_t d = AddVertex(m, c + du + dv, n, {1, 1});
    std::uint32_t e = AddVertex(m, c - du + dv, n, {0, 1});
    AddTriangle(m, a, b, d);
    AddTriangle(m, a, d, e);
}

}  // namespace

Mesh Box(const Vector3& size) {
    Mesh m;
    const Vector3 h = size * 0.5f;
    const Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    // (normal, u, v) with u x v = normal, so each face winds counter-clockwise from outside.
    AddFace(m, x, -z, y, h);
    AddFace(m, -x, z, y, h);
    AddFace(m, y, z, x, h);
    AddFace(m, -y, x, z, h);
    AddFace(m, z, x, y, h);
    AddFace(m, -z, -x, y, h);
    return m;
}

Mesh Sphere(float radius, int segments, int rings) {
    std::vector<ProfilePoint> profile;
    // With a single ring the profile would be just the two poles, and Revolve would make no
    // triangles.
    AddArc(profile, radius, 0, -kTau / 4, kTau / 4, std::max(rings, 2));
    return Revolve(profile, std::max(segments, 3));
}

Mesh Capsule(float radius, float height, int segments, int capRings) {
    // Half the length of the straight wall, 2 x 0.5 - 0.5 = 0.5 by default. The lower arc ends and
    // the upper one starts at full radius with a level normal, so the strip Revolve lays between
    // them is the wall.
    const float half = height * 0.5f - radius;
    capRings = std::max(capRings, 1);
    if (half <= 0) return Sphere(radius, segments, 2 * capRings);
    std::vector<ProfilePoint> profile;
    AddArc(profile, radius, -half, -kTau / 4, 0, capRings);
    AddArc(profile, radius, half, 0, kTau / 4, capRings);
    return Revolve(profile, std::max(segments, 3));
}

Mesh Cylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    return Revolve({{0, -h, 0, -1},
                    {radius, -h, 0, -1},
                    {radius, -h, 1, 0},
                    {radius, h, 1, 0},
                    {radius, h, 0, 1},
                    {0, h, 0, 1}},
                   std::max(segments, 3));
}

Mesh Cone(float radius, float height, int segments) {
    const float h = height * 0.5f, len = std::hypot(radius, height);
    // The side's normal is perpendicular to its slope, so the height gives the outward part and
    // the radius the upward part: radius 0.5 and height 1 give about (0.894, 0.447).
    const float nr = height / len, ny = radius / len;
    return Revolve({{0, -h, 0, -1}, {radius, -h, 0, -1}, {radius, -h, nr, ny}, {0, h, nr, ny}},
                   std::max(segments, 3));
}

Mesh Plane(const Vector2& size, int subdivisions) {
    Mesh m;
    const int n = std::max(subdivisions, 1);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            float u = float(j) / float(n), v = float(i) / float(n);
            AddVertex(m, {(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v});
        }
    auto at = [n](int i, int j) { return std::uint32_t(i * (n + 1) + j); };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            AddTriangle(m, at(i, j), at(i + 1, j + 1), at(i, j + 1));
            AddTriangle(m, at(i, j), at(i + 1, j), at(i + 1, j + 1));
        }
    return m;
}

Mesh Quad(const Vector2& size) {
    Mesh m;
    AddFace(m, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {size.x * 0.5f, size.y * 0.5f, 0});
    for (Vector3& v : m.vertices) v.z = 0;
    return m;
}

Mesh Torus(float majorRadius, float minorRadius, int segments, int sides) {
    Mesh m;
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    // Both loops run one step past the last segment to repeat the seam with uv 1, so 32 x 16 cells
    // take 33 x 17 = 561 vertices.
    for (int i = 0; i <= segments; ++i) {
        float a = kTau * float(i) / float(segments);
        Vector3 out{std::sin(a), 0, std::cos(a)};
        for (int j = 0; j <= sides; ++j) {
            float b = kTau * float(j) / float(sides);
            Vector3 n = out * std::cos(b) + Vector3(0, std::sin(b), 0);
            AddVertex(m, out * majorRadius + n * minorRadius, n,
                      {float(i) / float(segments), float(j) / float(sides)});
        }
    }
    auto at = [sides](int i, int j) { return std::uint32_t(i * (sides + 1) + j); };
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            AddTriangle(m, at(i, j), at(i + 1, j + 1), at(i, j + 1));
            AddTriangle(m, at(i, j), at(i + 1, j), at(i + 1, j + 1));
        }
    return m;
}

}  // namespace arena::primitives
