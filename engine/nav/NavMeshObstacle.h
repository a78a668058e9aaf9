#pragma once
// NavMeshObstacle: an upright cylinder or a box that carves a hole in the navigation mesh while
// it is switched on, so agents path around it (an enemy standing to shoot).

#include "engine/core/Core.h"

namespace arena {

class Navigation;
class NavMeshData;
class NavRecorder;
struct NavRequest;

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

template <>
struct EnumNames<NavMeshObstacleShape> {
    static constexpr std::array<const char*, 2> names{"Capsule", "Box"};
};

class NavMeshObstacle final : public Component {
public:
    /// Capsule (an upright cylinder of radius and height) or Box (size, turned with the object).
    NavMeshObstacleShape shape = NavMeshObstacleShape::Capsule;
    /// Centre in the object's local space, world units.
    Vector3 center{0};
    /// Box edge lengths, world units.
    Vector3 size{1};
    /// Cylinder radius, world units, above 0.
    float radius = 0.5f;
    /// Cylinder height, world units, above 0.
    float height = 2;
    /// Whether it cuts the mesh. Without carving it does nothing (agents avoid each other, not
    /// obstacles).
    bool carving = true;
    /// It carves anew once it has moved this far, world units.
    float carvingMoveThreshold = 0.1f;

    template <class V>
    void Reflect(V& v) {
        v.Field("shape", shape);
        v.Field("center", center);
        v.Field("size", size);
        v.Field("radius", radius).Range(0.001, 1000);
        v.Field("height", height).Range(0.001, 1000);
        v.Field("carving", carving);
        v.Field("carvingMoveThreshold", carvingMoveThreshold).Range(0, 1000);
    }

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by Navigation ----------------------------------------------------------------
    /// Adds, moves or removes the carved shape as needed; true when the mesh must be rebuilt.
    bool Refresh(NavMeshData& data, NavRecorder* recorder);
    void Forget() { carved_ = false; }
    void Uncarve(NavMeshData& data, NavRecorder* recorder);
    /// Records its carved shape, if it is carved.
    void RecordCarving(NavRecorder& recorder) const;

private:
    bool Carve(NavMeshData& data, NavRecorder* recorder);
    /// The tile cache request that carves its shape where it stands.
    NavRequest Shape() const;

    unsigned int ref_ = 0;
    bool carved_ = false;
    Vector3 carvedAt_{0};
};

}  // namespace arena
