#include "engine/nav/Navigation.h"

#include "engine/content/ProjectSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshObstacle.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>

namespace arena {
namespace {

constexpr int kMaxAgents = 256;

}  // namespace

Navigation::Navigation() = default;

Navigation::~Navigation() {
    Reset();
}

Navigation& Navigation::Of(World& world) {
    if (auto* n = world.FindSystem<Navigation>()) return *n;
    return world.AddSystem<Navigation>();
}

bool Navigation::BuildFromScene(LayerMask layers) {
    auto start = std::chrono::steady_clock::now();
    const ProjectSettings& settings = ProjectSettings::Current();
    if (layers.value == 0) layers = LayerMask(settings.Mask(settings.navigation.layers));
    NavGeometry geometry = NavGeometry::FromScene(World::Current(), layers);
    Reset();
    data_ = NavMeshData::Build(geometry, settings.navigation);
    if (data_) {
        crowd_ = dtAllocCrowd();
        crowd_->init(kMaxAgents, settings.navigation.agentRadius * 4, &data_->mesh());
        query_ = dtAllocNavMeshQuery();
        query_->init(&data_->mesh(), 2048);
        for (NavMeshObstacle* o : obstacles_) o->Refresh(*data_);
        data_->Update();
        for (NavMeshAgent* a : agents_) a->Join(*this);
    }
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("Navigation mesh built in {:.1f} ms: {} tiles from {} triangles of {} colliders", ms,
              data_ ? data_->tileCount() : 0, geometry.triangleCount(), geometry.colliderCount);
    return data_ != nullptr;
}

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
    const float extents[3] = {range, range * 2, range};
    dtPolyRef ref = 0;
    float nearest[3];
    query()->findNearestPoly(&p.x, extents, filter(), &ref, nearest);
    if (!ref) return std::nullopt;
    return Vector3(nearest[0], nearest[1], nearest[2]);
}

void Navigation::BeginFrame() {
    if (!data_) return;
    RefreshCarving();
    float dt = Time::DeltaTime();
    for (NavMeshAgent* a : agents_) a->Prepare();
    if (dt > 0) crowd_->update(dt, nullptr);
    for (NavMeshAgent* a : std::vector<NavMeshAgent*>(agents_)) a->Apply(dt);
}

void Navigation::RefreshCarving() {
    if (!data_) return;
    bool changed = false;
    for (NavMeshObstacle* o : obstacles_) changed |= o->Refresh(*data_);
    if (changed) data_->Update();
}

void Navigation::CheckMembers() const {
    for (const NavMeshAgent* a : agents_) CheckMember(*a, "the navigation's agents");
    for (const NavMeshObstacle* o : obstacles_) CheckMember(*o, "the navigation's obstacles");
}

void Navigation::Add(NavMeshAgent& a) {
    if (std::find(agents_.begin(), agents_.end(), &a) != agents_.end()) return;
    agents_.push_back(&a);
    if (data_) a.Join(*this);
}

void Navigation::Remove(NavMeshAgent& a) {
    a.Leave();
    std::erase(agents_, &a);
}

void Navigation::Add(NavMeshObstacle& o) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &o) == obstacles_.end())
        obstacles_.push_back(&o);
}

void Navigation::Remove(NavMeshObstacle& o) {
    if (data_) {
        o.Uncarve(*data_);
        data_->Update();
    }
    std::erase(obstacles_, &o);
}

}  // namespace arena
