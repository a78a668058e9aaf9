/*
 * Owns the navigation mesh with the crowd and query that work on it, and drives registered agents
 * and obstacles through each frame. A mesh arrives through Adopt, built on the spot or taken from
 * a scene load that prepared it. Agents and obstacles may register before there is a mesh and stay
 * registered when it is replaced; Adopt carves and joins them. Each frame carves first, then
 * prepares the agents, updates the crowd and applies the result. An attached recorder receives the
 * requests in the order they are made.
 */
#include "engine/nav/Navigation.h"

#include "engine/content/ProjectSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavRecorder.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>

namespace arena {
namespace {

constexpr int kMaxAgents = 256;

void LogBuild(std::chrono::steady_clock::time_point start, const NavMeshData* data,
              const NavGeometry& geometry) {
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("Navigation mesh built in {:.1f} ms: {} tiles from {} triangles of {} colliders", ms,
              data ? data->tileCount() : 0, geometry.triangleCount(), geometry.colliderCount);
}

/// Whether a scene or template file has a component of `type` anywhere.
bool NamesType(const nlohmann::json& j, const std::string& type) {
    if (j.is_object()) {
        auto t = j.find("type");
        if (t != j.end() && t->is_string() && *t == type) return true;
    }
    if (j.is_object() || j.is_array())
        for (const auto& v : j)
            if (NamesType(v, type)) return true;
    return false;
}

}  // namespace

Navigation::Navigation() = default;

Navigation::~Navigation() {
    Reset();
}

Navigation& Navigation::Of(World& world) {
    // Created on first use, so callers that must not create one use FindSystem.
    if (auto* n = world.FindSystem<Navigation>()) return *n;
    return world.AddSystem<Navigation>();
}

LayerMask Navigation::Layers(LayerMask layers) {
    const ProjectSettings& settings = ProjectSettings::Current();
    return layers.value == 0 ? LayerMask(settings.Mask(settings.navigation.layers)) : layers;
}

bool Navigation::BuildFromScene(LayerMask layers) {
    auto start = std::chrono::steady_clock::now();
    NavGeometry geometry = NavGeometry::FromScene(World::Current(), Layers(layers));
    // Adopted even when null, so a failed build also drops the previous mesh.
    Adopt(NavMeshData::Build(geometry, ProjectSettings::Current().navigation));
    LogBuild(start, data_.get(), geometry);
    return data_ != nullptr;
}

bool Navigation::BuildFor(NavMeshSurface& surface) {
    // A prepared mesh serves only the surface it was built for, and only once: the reference is
    // cleared, so a later call builds from the scene as it then stands.
    if (prepared_.surface.Get() != &surface) return BuildFromScene(surface.layerMask);
    prepared_.surface = nullptr;
    Adopt(std::move(prepared_.data));
    return data_ != nullptr;
}

void Navigation::Adopt(std::unique_ptr<NavMeshData> data) {
    // The old crowd and query point into the old mesh, so they go before it is replaced.
    Reset();
    data_ = std::move(data);
    if (!data_) return;
    crowd_ = dtAllocCrowd();
    crowd_->init(kMaxAgents, ProjectSettings::Current().navigation.agentRadius * 4, &data_->mesh());
    query_ = dtAllocNavMeshQuery();
    query_->init(&data_->mesh(), 2048);
    // Holes are cut before agents join, so that agents are placed on the carved mesh.
    for (NavMeshObstacle* o : obstacles_) o->Refresh(*data_, recorder_);
    data_->Update();
    for (NavMeshAgent* a : agents_) a->Join(*this);
}

void Navigation::PrepareScene(const nlohmann::json& scene, std::vector<SceneLoadStep>& steps) {
    // Scenes that name no surface get no loading step.
    if (!NamesType(scene, "NavMeshSurface")) return;
    steps.push_back({"navigation mesh", [](const std::vector<GameObject*>& roots) {
                         Navigation::Of(World::Current()).Prepare(roots);
                     }});
}

void Navigation::Prepare(const std::vector<GameObject*>& roots) {
    NavMeshSurface* surface = nullptr;
    for (GameObject* root : roots)
        if (!surface) surface = root->GetComponentInChildren<NavMeshSurface>(true);
    if (!surface) return;
    auto start = std::chrono::steady_clock::now();
    NavGeometry geometry = NavGeometry::FromObjects(roots, Layers(surface->layerMask));
    // Only stored here; the mesh in use stays untouched until BuildFor adopts this one.
    prepared_.data = NavMeshData::Build(geometry, ProjectSettings::Current().navigation);
    prepared_.surface = Ref<NavMeshSurface>(surface);
    LogBuild(start, prepared_.data.get(), geometry);
}

// Order matters: agents leave while the crowd still exists, and the crowd and query are freed
// before the mesh they refer to. Obstacles just forget their carving, as their references die with
// the cache. Both lists are kept for the next Adopt.
void Navigation::Reset() {
    for (NavMeshAgent* a : agents_) a->Leave();
    for (NavMeshObstacle* o : obstacles_) o->Forget();
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
    crowd_ = nullptr;
    query_ = nullptr;
    data_.reset();
}

dtNavMeshQuery* Navigation::query() const {
    return query_;
}

const dtQueryFilter* Navigation::filter() const {
    return crowd_ ? crowd_->getFilter(0) : nullptr;
}

std::optional<Vector3> Navigation::SamplePosition(const Vector3& p, float range) const {
    if (!crowd_) return std::nullopt;
    // Half sizes of a box, not a sphere: a range of 2 searches 2 to each side and 4 up and down,
    // so the point found can lie further away than range.
    const Vector3 extents{range, range * 2, range};
    if (recorder_)
        recorder_->Record({.kind = NavRequest::Kind::Sample, .at = p, .extents = extents});
    dtPolyRef ref = 0;
    float nearest[3];
    // Uses the crowd's filter 0. The reference stays 0 when no polygon is found.
    query()->findNearestPoly(&p.x, &extents.x, filter(), &ref, nearest);
    if (!ref) return std::nullopt;
    return Vector3(nearest[0], nearest[1], nearest[2]);
}

void Navigation::BeginFrame() {
    if (!data_) return;
    const auto began = std::chrono::steady_clock::now();
    if (recorder_) recorder_->NextFrame();
    RefreshCarving();
    float dt = Time::DeltaTime();
    for (NavMeshAgent* a : agents_) a->Prepare();
    // With no time passed the crowd stands still, but agents still prepare and apply.
    if (dt > 0) {
        if (recorder_) recorder_->Record({.kind = NavRequest::Kind::Update, .dt = dt});
        crowd_->update(dt, nullptr);
    }
    // A copy kept from frame to frame: an object moved by its agent may switch agents off.
    applying_.assign(agents_.begin(), agents_.end());
    // An agent removed during this loop is still in the copy and gets its call.
    for (NavMeshAgent* a : applying_) a->Apply(dt);
    applying_.clear();
    seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void Navigation::RefreshCarving() {
    if (!data_) return;
    bool changed = false;
    // The |= calls Refresh on each obstacle even after one has reported a change; a
    // short-circuiting || would skip the rest.
    for (NavMeshObstacle* o : obstacles_) changed |= o->Refresh(*data_, recorder_);
    if (changed) Rebuild();
}

void Navigation::Rebuild() {
    if (recorder_) recorder_->Record({.kind = NavRequest::Kind::Rebuild});
    data_->Update();
}

void Navigation::SetRecorder(NavRecorder* recorder) {
    recorder_ = recorder;
    if (!recorder_ || !data_) return;
    // Writes down the present state so that a replay can start from it: holes, their rebuild, then
    // the agents, the same order as in Adopt. Null detaches the recorder.
    for (NavMeshObstacle* o : obstacles_) o->RecordCarving(*recorder_);
    recorder_->Record({.kind = NavRequest::Kind::Rebuild});
    for (NavMeshAgent* a : agents_) a->RecordState(*recorder_);
}

// Needs an attached recorder; the pointer is not tested here.
void Navigation::Record(const NavRequest& r) {
    recorder_->Record(r);
}

void Navigation::CheckMembers() const {
    for (const NavMeshAgent* a : agents_) CheckMember(*a, "the navigation's agents");
    for (const NavMeshObstacle* o : obstacles_) CheckMember(*o, "the navigation's obstacles");
}

void Navigation::Add(NavMeshAgent& a) {
    if (std::find(agents_.begin(), agents_.end(), &a) != agents_.end()) return;
    agents_.push_back(&a);
    // Without a mesh the agent only waits in the list until Adopt joins it.
    if (data_) a.Join(*this);
}

void Navigation::Remove(NavMeshAgent& a) {
    a.Leave();
    std::erase(agents_, &a);
}

// Carves nothing yet; the next RefreshCarving or Adopt does. Adding twice has no effect.
void Navigation::Add(NavMeshObstacle& o) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &o) == obstacles_.end())
        obstacles_.push_back(&o);
}

void Navigation::Remove(NavMeshObstacle& o) {
    if (data_) {
        // The hole is closed and the mesh rebuilt at once, since an obstacle off the list gets no
        // further Refresh.
        o.Uncarve(*data_, recorder_);
        Rebuild();
    }
    std::erase(obstacles_, &o);
}

}  // namespace arena
