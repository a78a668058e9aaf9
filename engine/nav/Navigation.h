#pragma once
// Navigation: the world's navigation mesh and the crowd of agents walking on it.
//
// The mesh is built from the static solid colliders on the navigation layers of the project
// settings (or the layers given) by BuildFromScene, which a level calls once its objects exist;
// a NavMeshSurface component does it on its first frame. A scene loaded in the background has
// its surface's mesh built as a step of the load instead (PrepareScene), and the surface takes
// that mesh on its first frame. Agents and obstacles switched on before the mesh exists join it
// when it is built.
//
// Each frame, before the first-frame and physics hooks: obstacles that appeared, went or moved
// carve the mesh (the affected tiles are rebuilt at once), agents moved by others are put back
// on the mesh where they now stand, then DetourCrowd advances every agent by the frame time and
// agents that drive their Transform move it. Agents are kept in the order they were switched on.

#include "engine/content/AsyncOperation.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"

#include <memory>
#include <optional>
#include <vector>

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;

namespace arena {

class NavMeshAgent;
class NavMeshData;
class NavMeshObstacle;
class NavMeshSurface;
class NavRecorder;
struct NavGeometry;
struct NavRequest;

class Navigation final : public WorldSystem {
public:
    Navigation();
    ~Navigation() override;

    /// The navigation of `world`, added to it on first use.
    static Navigation& Of(World& world);

    /// Builds the mesh from the scene; layers 0 means the project's navigation layers.
    /// Returns whether anything walkable was found. The time taken is logged.
    bool BuildFromScene(LayerMask layers = LayerMask(0));
    /// The surface's mesh: the one a background load built for it, else built now.
    bool BuildFor(NavMeshSurface& surface);
    bool built() const { return data_ != nullptr; }
    /// A background load's step for a scene that carries a NavMeshSurface (a ScenePreparer).
    static void PrepareScene(const nlohmann::json& scene, std::vector<SceneLoadStep>& steps);

    void BeginFrame() override;
    void CheckMembers() const override;

    // ---- membership ---------------------------------------------------------------------
    void Add(NavMeshAgent& a);
    void Remove(NavMeshAgent& a);
    void Add(NavMeshObstacle& o);
    void Remove(NavMeshObstacle& o);

    // ---- queries ------------------------------------------------------------------------
    /// The nearest point on the mesh within `range` (horizontally; 2 × range vertically).
    std::optional<Vector3> SamplePosition(const Vector3& p, float range) const;

    dtCrowd* crowd() { return crowd_; }
    dtNavMeshQuery* query() const;
    const dtQueryFilter* filter() const;
    /// Rebuilds the tiles carved by obstacles that changed.
    void RefreshCarving();

    // ---- recording ----------------------------------------------------------------------
    /// Attaches a recorder of every request made of Detour (null detaches); it first takes the
    /// crowd and the carving as they stand.
    void SetRecorder(NavRecorder* recorder);
    bool recording() const { return recorder_ != nullptr; }
    /// Hands `r` to the attached recorder; call only while recording().
    void Record(const NavRequest& r);
    NavRecorder* recorder() const { return recorder_; }
    /// Seconds spent in the navigation's frames so far (carving, agents, crowd updates).
    double seconds() const { return seconds_; }

private:
    void Reset();
    /// Rebuilds the carved tiles, as a recorded request.
    void Rebuild();
    /// Makes `data` the mesh, with a crowd and a query on it, and lets agents and obstacles in.
    void Adopt(std::unique_ptr<NavMeshData> data);
    void Prepare(const std::vector<GameObject*>& roots);
    static LayerMask Layers(LayerMask layers);

    /// A mesh a background load built for a surface that is not awake yet.
    struct Prepared {
        Ref<NavMeshSurface> surface;
        std::unique_ptr<NavMeshData> data;
    };
    Prepared prepared_;
    std::unique_ptr<NavMeshData> data_;
    dtCrowd* crowd_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    // Raw lists (see WorldSystem): agents and obstacles join in their enable hooks and leave
    // in their disable hooks through Add and Remove; every frame walks them all.
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    std::vector<NavMeshAgent*> applying_;
    NavRecorder* recorder_ = nullptr;
    double seconds_ = 0;
};

}  // namespace arena
