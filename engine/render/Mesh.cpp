/*
 * Builds meshes from primitives, either at default sizes for the library or from a JSON
 * definition. FromJson looks the primitive's name up in a table of builders and hands the whole
 * definition to the one it finds. Each builder reads its own dimensions through small helpers that
 * supply a default for a missing key and throw FieldError for a bad value. The geometry itself
 * comes from the primitives functions.
 */
#include "engine/render/Mesh.h"

#include "engine/content/AssetLibrary.h"
#include "engine/render/Primitives.h"

#include <functional>

namespace arena {

std::pair<Vector3, Vector3> Mesh::Bounds() const {
    if (vertices.empty()) return {Vector3(0), Vector3(0)};
    // Starts from a real vertex, not from zero, which would pull the origin into the box: x values
    // from 2 to 3 would give 0 to 3.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return {lo, hi};
}

void Mesh::AddBuiltIns(AssetLibrary<Mesh>& library) {
    auto add = [&](const char* name, Mesh m) {
        library.Add(name, std::make_shared<Mesh>(std::move(m)));
    };
    add("Cube", primitives::Box());
    add("Sphere", primitives::Sphere());
    add("Capsule", primitives::Capsule());
    add("Cylinder", primitives::Cylinder());
    add("Cone", primitives::Cone());
    add("Plane", primitives::Plane());
    add("Quad", primitives::Quad());
    add("Torus", primitives::Torus());
}

namespace {

// Reads an optional positive dimension; the fallback is returned unchecked, so callers must pass a
// valid one.
float Number(const Json& j, const char* key, float fallback) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) throw FieldError(std::string("\"") + key + "\" must be a number");
    float v = j[key].get<float>();
    // Checked after narrowing to float, so a tiny value such as 1e-60, which becomes 0, is refused
    // too. Written as a negation, the test also refuses NaN.
    if (!(v > 0)) throw FieldError(std::string("\"") + key + "\" must be above 0");
    return v;
}

// Reads an optional count in [least, 256], where `least` is the fewest parts the caller's shape
// accepts. A number written as 24.0 is a float in JSON and is refused.
int Count(const Json& j, const char* key, int fallback, int least) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number_integer())
        throw FieldError(std::string("\"") + key + "\" must be a whole number");
    int v = j[key].get<int>();
    // Caps keep a careless data file from asking for millions of triangles.
    if (v < least || v > 256)
        throw FieldError(std::string("\"") + key + "\" must lie in [" + std::to_string(least) +
                         ", 256]");
    return v;
}

// Edge lengths along x, y and z, 1 each by default; one zero or negative axis refuses the whole
// size.
Vector3 Size(const Json& j) {
    if (!j.contains("size")) return Vector3(1);
    Vector3 s = field_detail::ReadVector(j["size"], 3);
    if (!(s.x > 0 && s.y > 0 && s.z > 0))
        throw FieldError("\"size\" must be above 0 on every axis");
    return s;
}

// The fallback serves both axes: 10 by 10 for a plane, 1 by 1 for a quad.
Vector2 Size2(const Json& j, float fallback) {
    if (!j.contains("size")) return Vector2(fallback);
    // ReadVector hands back a Vector3 even for two numbers; only x and y are used.
    Vector3 s = field_detail::ReadVector(j["size"], 2);
    if (!(s.x > 0 && s.y > 0)) throw FieldError("\"size\" must be above 0 on both axes");
    return {s.x, s.y};
}

using Builder = std::function<Mesh(const Json&)>;

// The table is made on the first call and kept, so iterators into it stay valid between calls. Its
// keys are the names FromJson accepts; a new primitive also needs adding to the error text there.
const std::map<std::string, Builder>& Builders() {
    static const std::map<std::string, Builder> builders{
        {"box", [](const Json& j) { return primitives::Box(Size(j)); }},
        {"sphere",
         [](const Json& j) {
             return primitives::Sphere(Number(j, "radius", 0.5f), Count(j, "segments", 24, 3),
                                       Count(j, "rings", 16, 2));
         }},
        {"capsule",
         [](const Json& j) {
             // For example, {"primitive": "capsule", "radius": 0.3, "height": 1.2} becomes
             // Capsule(0.3, 1.2, 24, 8).
             return primitives::Capsule(Number(j, "radius", 0.5f), Number(j, "height", 2),
                                        Count(j, "segments", 24, 3), Count(j, "capRings", 8, 1));
         }},
        {"cylinder",
         [](const Json& j) {
             return primitives::Cylinder(Number(j, "radius", 0.5f), Number(j, "height", 2),
                                         Count(j, "segments", 24, 3));
         }},
        {"cone",
         [](const Json& j) {
             return primitives::Cone(Number(j, "radius", 0.5f), Number(j, "height", 1),
                                     Count(j, "segments", 24, 3));
         }},
        {"plane",
         [](const Json& j) {
             return primitives::Plane(Size2(j, 10), Count(j, "subdivisions", 10, 1));
         }},
        {"quad", [](const Json& j) { return primitives::Quad(Size2(j, 1)); }},
        {"torus",
         [](const Json& j) {
             return primitives::Torus(Number(j, "majorRadius", 0.5f),
                                      Number(j, "minorRadius", 0.15f), Count(j, "segments", 32, 3),
                                      Count(j, "sides", 16, 3));
         }},
    };
    return builders;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::FromJson(const Json& j) {
    if (!j.is_object() || !j.contains("primitive") || !j["primitive"].is_string())
        throw FieldError(
            "a mesh definition needs \"primitive\": box, sphere, capsule, cylinder, cone, plane, "
            "quad or torus");
    auto it = Builders().find(j["primitive"].get<std::string>());
    if (it == Builders().end())
        throw FieldError("unknown primitive \"" + j["primitive"].get<std::string>() + "\"");
    // The builder looks up only the keys it knows, so an extra one, such as "rings" on a box, is
    // ignored.
    return std::make_shared<Mesh>(it->second(j));
}

}  // namespace arena
