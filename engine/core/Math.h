#pragma once
// Vector maths on glm with the game's conventions: Y is up, +Z forward, +X right, and a positive
// yaw turns +Z towards +X. Euler angles are in degrees and apply Z, then X, then Y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace arena {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

/// A colour as RGBA floats in [0, 1].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

/// An 8-bit RGBA colour.
struct Color32 {
    unsigned char r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

namespace math {

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

inline const Vector3 kForward{0, 0, 1};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kRight{1, 0, 0};

inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

/// Rotation from Euler angles in degrees (Z first, then X, then Y).
inline Quaternion Euler(float x, float y, float z) {
    Quaternion qx = glm::angleAxis(x * kDeg2Rad, kRight);
    Quaternion qy = glm::angleAxis(y * kDeg2Rad, kUp);
    Quaternion qz = glm::angleAxis(z * kDeg2Rad, kForward);
    return qy * qx * qz;
}
inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }

/// Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles(q)) == q.
Vector3 EulerAngles(const Quaternion& q);

/// Rotation about an axis by an angle in degrees.
inline Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

/// Rotation whose +Z looks along `forward` and whose +Y is as close to `up` as possible.
/// A zero forward gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);

inline float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }
inline Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
/// Spherical interpolation with t clamped to [0, 1], along the shorter arc.
inline Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}
/// Rotates `from` towards `to` by at most `maxDegrees`.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
/// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
/// Angle in degrees between two vectors, 0 when either is zero.
float Angle(const Vector3& a, const Vector3& b);
/// Moves `current` towards `target` by at most `maxDelta`.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
/// `v` scaled to unit length, or zero when it is (almost) zero.
Vector3 Normalized(const Vector3& v);
inline float Magnitude(const Vector3& v) { return glm::length(v); }
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
/// Rounds half away from zero, as the number format "0" shows a value.
inline int RoundToInt(float v) { return int(std::lround(v)); }

}  // namespace math

/// A half-line: a start point and a unit direction.
struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace arena
