/*
 * Turns colliders into a plain triangle list with bounds for building a navigation mesh. FromScene
 * picks colliders from a live world and FromObjects from trees that are not awake yet; both pass
 * their choice to FromColliders, which turns each shape into world-space triangles. All triangles
 * go in through AddTriangle, which keeps the indices and the bounds in step with the vertices.
 * Winding is settled before that call, because AddTriangle stores the corners as given.
 */
#include "engine/nav/NavGeometry.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace arena {
namespace {

/// Recast's up: cross(b - a, c - a) points up for a counter-clockwise triangle seen from above.
Vector3 RecastNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
    return glm::cross(b - a, c - a);
}

bool Counts(const Collider& c, LayerMask layers) {
    return c.isActiveAndEnabled() && !c.isTrigger && c.Kind() == BodyKind::Static &&
           layers.Contains(c.gameObject().layer);
}

/// The same for a staged object that is to become active: its body is not in the physics yet,
/// so a collider counts as static unless a switched-on rigidbody carries it.
bool CountsStaged(const Collider& c, LayerMask layers) {
    const Rigidbody* body = c.attachedRigidbody();
    // Asks for enabled() and not isActiveAndEnabled(), as the object is not active yet;
    // CollectStaged checks the active flags on the way down.
    return c.enabled() && !c.isTrigger && !(body && body->enabled()) &&
           layers.Contains(c.gameObject().layer);
}

/// Colliders of a staged tree that will take part once it wakes: switched-off subtrees skipped.
void CollectStaged(const GameObject& g, LayerMask layers, std::vector<const Collider*>& out) {
    if (!g.activeSelf()) return;
    for (const Collider* c : g.GetComponents<Collider>())
        if (CountsStaged(*c, layers)) out.push_back(c);
    const Transform& t = g.transform();
    for (int i = 0; i < t.childCount(); ++i)
        CollectStaged(t.GetChild(i)->gameObject(), layers, out);
}

/// Half extents of a round collider's bounding box in its object's space.
Vector3 RoundHalfExtents(const Collider& c) {
    // The caller must have made sure that this is a sphere or a capsule, since the cast below is
    // unchecked.
    if (auto* s = dynamic_cast<const SphereCollider*>(&c)) return Vector3(s->radius);
    auto* k = static_cast<const CapsuleCollider*>(&c);
    Vector3 h(k->radius);
    // A capsule is never shorter than its two caps: radius 0.5 and height 2 give 1 along its
    // direction, height 0.6 gives 0.5 and not 0.3.
    h[int(k->direction)] = std::max(k->height * 0.5f, k->radius);
    return h;
}

void AddMesh(NavGeometry& g, const MeshCollider& m) {
    const Transform& t = m.transform();
    const auto& v = m.vertices;
    // Stops before an incomplete last triangle: 7 indices give two triangles and the seventh is
    // ignored.
    for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        int a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
        auto ok = [&](int x) { return x >= 0 && std::size_t(x) < v.size(); };
        if (!ok(a) || !ok(b) || !ok(c)) continue;
        Vector3 pa = t.TransformPoint(v[a]), pb = t.TransformPoint(v[b]),
                pc = t.TransformPoint(v[c]);
        // Tested in world space, because a mirroring scale or a rotation can turn a triangle over.
        // An exactly vertical one has y = 0 and stays as it is.
        if (RecastNormal(pa, pb, pc).y < 0) std::swap(pb, pc);
        g.AddTriangle(pa, pb, pc);
    }
}

}  // namespace

void NavGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    // Vertices are not shared between triangles: with 9 floats stored, the new corners are 3, 4
    // and 5.
    int base = int(vertices.size() / 3);
    for (const Vector3& p : {a, b, c}) {
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
        // The very first vertex replaces the zero bounds; otherwise a scene far from the origin
        // would have bounds stretched back to it.
        boundsMin = vertices.size() == 3 ? p : glm::min(boundsMin, p);
        boundsMax = vertices.size() == 3 ? p : glm::max(boundsMax, p);
    }
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

void NavGeometry::AddBox(const Vector3& centre, const Vector3& half, const Quaternion& rotation) {
    // Each face as two triangles, wound so that Recast sees its outside.
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // n points out of the face, u and w span it. For axis 2 the remainders give u = x and
            // w = y, so each face uses the two other axes.
            Vector3 n(0), u(0), w(0);
            n[axis] = side;
            u[(axis + 1) % 3] = 1;
            w[(axis + 2) % 3] = 1;
            auto corner = [&](float su, float sw) {
                return centre + rotation * ((n + u * su + w * sw) * half);
            };
            Vector3 p0 = corner(-1, -1), p1 = corner(1, -1), p2 = corner(1, 1), p3 = corner(-1, 1);
            Vector3 out = rotation * n;
            // The axes follow each other cyclically, so the corners wind outwards for side 1 and
            // inwards for side -1; swapping p1 and p3 reverses the latter.
            if (glm::dot(RecastNormal(p0, p1, p2), out) < 0) std::swap(p1, p3);
            AddTriangle(p0, p1, p2);
            AddTriangle(p0, p2, p3);
        }
}

NavGeometry NavGeometry::FromScene(const World& world, LayerMask layers) {
    std::vector<const Collider*> colliders;
    for (Collider* c : world.FindComponents<Collider>())
        if (Counts(*c, layers)) colliders.push_back(c);
    return FromColliders(colliders);
}

NavGeometry NavGeometry::FromObjects(const std::vector<GameObject*>& roots, LayerMask layers) {
    std::vector<const Collider*> colliders;
    for (const GameObject* root : roots) CollectStaged(*root, layers, colliders);
    return FromColliders(colliders);
}

NavGeometry NavGeometry::FromColliders(const std::vector<const Collider*>& colliders) {
    NavGeometry g;
    for (const Collider* c : colliders) {
        const Transform& t = c->transform();
        // Mirrored objects have negative scale; half extents need only its size. The centre goes
        // through the full transform, so it still lands on the mirrored side.
        Vector3 scale = glm::abs(t.lossyScale());
        Vector3 centre = t.TransformPoint(c->center);
        // Size is the full edge, hence the half: size 2 at scale 3 gives a half extent of 3. Mesh
        // colliders ignore centre and scale here because AddMesh transforms each vertex itself.
        if (auto* box = dynamic_cast<const BoxCollider*>(c))
            g.AddBox(centre, box->size * scale * 0.5f, t.rotation());
        else if (auto* mesh = dynamic_cast<const MeshCollider*>(c))
            AddMesh(g, *mesh);
        else if (dynamic_cast<const SphereCollider*>(c) || dynamic_cast<const CapsuleCollider*>(c))
            g.AddBox(centre, RoundHalfExtents(*c) * scale, t.rotation());
        else
            continue;
        // Counts only colliders of a shape handled above; others are skipped by the continue.
        ++g.colliderCount;
    }
    return g;
}

}  // namespace arena
