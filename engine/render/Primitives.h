#pragma once
// Procedural primitive meshes, built headless. Sizes default to the engine's standard
// primitives: a unit cube, a sphere of diameter 1, a capsule and a cylinder 1 wide and 2 high,
// a cone 1 wide and 1 high, a 10 x 10 plane facing up, a unit quad facing -Z, and a torus.
// Every closed primitive is centred on the origin with Y as its axis.

#include "engine/render/Mesh.h"

namespace arena::primitives {

Mesh Box(const Vector3& size = Vector3(1));
Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
/// `height` is the full height, caps included; it is raised to 2 x radius if smaller.
Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int capRings = 8);
Mesh Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
/// A grid in the XZ plane facing +Y, `subdivisions` cells a side.
Mesh Plane(const Vector2& size = Vector2(10), int subdivisions = 10);
/// A single square in the XY plane facing -Z.
Mesh Quad(const Vector2& size = Vector2(1));
Mesh Torus(float majorRadius = 0.5f, float minorRadius = 0.15f, int segments = 32, int sides = 16);

}  // namespace arena::primitives
