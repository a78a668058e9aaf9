/*
 * Works out the shown part of an image as points in the unit square. Straight fills come back at
 * once as a box. Radial fills take a centre and start angle from a table, then walk the square's
 * outline from the start angle to the end angle, picking up the corners passed on the way. Nothing
 * is kept between calls.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace arena {
namespace {

struct RadialSetup {
    Vector2 centre;
    float clockwiseStart;  ///< degrees, counter-clockwise from +X
};

// Looks up the centre and clockwise start angle for a radial method. An origin outside 0 to 3 is
// clamped, so 7 reads the last entry instead of running off the table.
RadialSetup Setup(FillMethod method, int origin) {
    static constexpr std::array<RadialSetup, 4> k90{
        {{{0, 0}, 90}, {{0, 1}, 0}, {{1, 1}, 270}, {{1, 0}, 180}}};
    static constexpr std::array<RadialSetup, 4> k180{
        {{{0.5f, 0}, 180}, {{0, 0.5f}, 90}, {{0.5f, 1}, 0}, {{1, 0.5f}, 270}}};
    static constexpr std::array<RadialSetup, 4> k360{
        {{{0.5f, 0.5f}, 270}, {{0.5f, 0.5f}, 0}, {{0.5f, 0.5f}, 90}, {{0.5f, 0.5f}, 180}}};
    const int o = std::clamp(origin, 0, 3);
    if (method == FillMethod::Radial90) return k90[o];
    if (method == FillMethod::Radial180) return k180[o];
    return k360[o];
}

float SweepOf(FillMethod method) {
    return method == FillMethod::Radial90    ? 90.0f
           : method == FillMethod::Radial180 ? 180.0f
                                             : 360.0f;
}

std::vector<Vector2> Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

}  // namespace

std::vector<Vector2> ImageFill::Polygon(FillMethod method, int origin, float amount,
                                        bool clockwise) {
    const float a = math::Clamp01(amount);
    if (a <= 0) return {};
    switch (method) {
        case FillMethod::Horizontal:
            return origin == 1 ? Box(1 - a, 0, 1, 1) : Box(0, 0, a, 1);
        case FillMethod::Vertical:
            return origin == 1 ? Box(0, 1 - a, 1, 1) : Box(0, 0, 1, a);
        default:
            break;
    }
    const RadialSetup s = Setup(method, origin);
    const float full = SweepOf(method);
    // A counter-clockwise sweep begins where the clockwise one would end: Radial90 from the bottom
    // left runs from 90 down to 0 clockwise, and from 90 - 90 = 0 up to 90 otherwise.
    const float start = clockwise ? s.clockwiseStart : s.clockwiseStart - full;
    return Radial(s.centre, start, full * a, clockwise);
}

Vector2 ImageFill::BoundaryPoint(Vector2 c, float degrees) {
    const Vector2 d{std::cos(degrees * math::kDeg2Rad), std::sin(degrees * math::kDeg2Rad)};
    float t = 1e9f;
    for (int i = 0; i < 2; ++i) {
        // The nearest side along the ray wins. Near-zero components are skipped because the cosine
        // of 90 degrees can round to a hair below zero; from a centre at x = 0 that would give t =
        // 0 and collapse the point onto the centre.
        if (d[i] > 1e-7f) t = std::min(t, (1 - c[i]) / d[i]);
        if (d[i] < -1e-7f) t = std::min(t, -c[i] / d[i]);
    }
    const Vector2 p = c + d * t;
    return {math::Clamp01(p.x), math::Clamp01(p.y)};
}

std::vector<Vector2> ImageFill::Radial(Vector2 c, float start, float sweep, bool clockwise) {
    const float dir = clockwise ? -1.0f : 1.0f;
    struct Corner {
        float along;
        Vector2 p;
    };
    std::vector<Corner> corners;
    for (Vector2 p : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        // The centre is already the first point of the fan, and a corner lying on it has no angle.
        if (glm::length(p - c) < 1e-6f) continue;
        const float angle = std::atan2(p.y - c.y, p.x - c.x) * math::kRad2Deg;
        float along = std::fmod((angle - start) * dir, 360.0f);
        // fmod keeps the sign of its input: a corner at 45 degrees, swept clockwise from 0, gives
        // -45 and so lies 315 degrees along.
        if (along < 0) along += 360;
        // Corners at either end of the sweep are left to the two boundary points. For Radial90
        // from the bottom left at amount 0.5, the result is (0, 0), (0, 1), (1, 1).
        if (along > 1e-4f && along < sweep - 1e-4f) corners.push_back({along, p});
    }
    std::sort(corners.begin(), corners.end(), [](auto& x, auto& y) { return x.along < y.along; });
    std::vector<Vector2> out{c, BoundaryPoint(c, start)};
    for (const Corner& k : corners) out.push_back(k.p);
    out.push_back(BoundaryPoint(c, start + dir * sweep));
    return out;
}

float ImageFill::Area(const std::vector<Vector2>& poly) {
    float twice = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // Clockwise polygons sum to a negative value, so the sign is dropped.
    return std::abs(twice) * 0.5f;
}

}  // namespace arena
