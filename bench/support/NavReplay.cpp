/*
 * Makes recorded navigation requests again directly on a Detour crowd, mesh query and tile cache.
 * Restart builds all three afresh, makes the starting requests and plays the warm-up, so the
 * caller begins at the first frame after it. Frame and BetweenFrames must then alternate, since
 * only the second advances next_. Both hand their requests in order to Make, which turns recorded
 * agent and obstacle numbers into live ones through agentOf_ and obstacleOf_.
 */
#include "bench/support/NavReplay.h"

#include "engine/content/ProjectSettings.h"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

namespace arena::bench {
namespace {

// Both the crowd's capacity and the length of agentOf_, so recorded agent numbers must stay below
// 256.
constexpr int kMaxAgents = 256;

}  // namespace

NavReplay::NavReplay(const NavRecorder& recording, MeshBuilder build, std::size_t warmUp)
    : recording_(recording), build_(std::move(build)), warmUp_(warmUp) {
    Restart();
}

NavReplay::~NavReplay() {
    dtFreeNavMeshQuery(query_);
    dtFreeCrowd(crowd_);
}

void NavReplay::Restart() {
    dtFreeNavMeshQuery(query_);
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    query_ = nullptr;
    // Obstacles and rebuilds change the mesh's tiles, so reusing the old mesh would carry the last
    // run's carvings into the next.
    data_ = build_();
    next_ = 0;
    agentOf_.assign(kMaxAgents, -1);
    obstacleOf_.clear();
    if (!data_) return;
    crowd_ = dtAllocCrowd();
    crowd_->init(kMaxAgents, ProjectSettings::Current().navigation.agentRadius * 4, &data_->mesh());
    query_ = dtAllocNavMeshQuery();
    query_->init(&data_->mesh(), 2048);
    MakeAll(recording_.start);
    // With 930 recorded frames and a warm-up of 900, next_ ends at 900 and 30 frames are left to
    // play.
    while (next_ < warmUp_ && !done()) {
        Frame();
        BetweenFrames();
    }
}

void NavReplay::Frame() {
    MakeAll(recording_.frames[next_].during);
}

void NavReplay::BetweenFrames() {
    MakeAll(recording_.frames[next_++].after);
}

void NavReplay::MakeAll(const std::vector<NavRequest>& requests) {
    for (const NavRequest& r : requests) Make(r);
}

int NavReplay::agents() const {
    int n = 0;
    for (int i : agentOf_) n += i >= 0;
    return n;
}

std::vector<Vector3> NavReplay::Positions() const {
    // Ordered by recorded agent number, whereas PositionsOf goes by crowd slot; comparing the
    // lists entry by entry relies on the two orders agreeing.
    std::vector<Vector3> out;
    for (int i : agentOf_)
        if (i >= 0) {
            const float* p = crowd_->getAgent(i)->npos;
            out.emplace_back(p[0], p[1], p[2]);
        }
    return out;
}

std::vector<Vector3> NavReplay::PositionsOf(dtCrowd& crowd) {
    std::vector<Vector3> out;
    for (int i = 0; i < crowd.getAgentCount(); ++i)
        if (const dtCrowdAgent* a = crowd.getAgent(i); a->active)
            out.emplace_back(a->npos[0], a->npos[1], a->npos[2]);
    return out;
}

void NavReplay::Make(const NavRequest& r) {
    using K = NavRequest::Kind;
    const dtQueryFilter* filter = crowd_->getFilter(0);
    // A negative or unmapped number leaves ag null, so Settings, Follow and Slide need an agent
    // added earlier.
    const int agent = r.agent >= 0 ? agentOf_[r.agent] : -1;
    dtCrowdAgent* ag = agent >= 0 ? crowd_->getEditableAgent(agent) : nullptr;
    dtPolyRef ref = 0;
    float nearest[3];
    switch (r.kind) {
        case K::AddAgent:
            agentOf_[r.agent] = crowd_->addAgent(&r.at.x, &r.params);
            break;
        case K::RemoveAgent:
            crowd_->removeAgent(agent);
            agentOf_[r.agent] = -1;
            break;
        case K::Settings:
            ag->params.maxSpeed = r.params.maxSpeed;
            ag->params.maxAcceleration = r.params.maxAcceleration;
            ag->params.radius = r.params.radius;
            ag->params.height = r.params.height;
            break;
        case K::Follow:
            // The corridor keeps to the mesh, so the agent takes the corridor's point, not the
            // requested one.
            if (ag->corridor.movePosition(&r.at.x, query_, filter))
                dtVcopy(ag->npos, ag->corridor.getPos());
            break;
        case K::Slide:
            // Shifts the end of the existing path without requesting a new one; targetPos is
            // copied to keep the agent's goal equal to the corridor's.
            ag->corridor.moveTargetPosition(&r.at.x, query_, filter);
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            break;
        case K::Target:
            query_->findNearestPoly(&r.at.x, &r.extents.x, filter, &ref, nearest);
            // A ref of 0 means no polygon lay within the extents, and the agent keeps its former
            // target.
            if (ref) crowd_->requestMoveTarget(agent, ref, nearest);
            break;
        case K::Stop: {
            const float zero[3] = {0, 0, 0};
            crowd_->requestMoveVelocity(agent, zero);
            break;
        }
        case K::ResetTarget:
            crowd_->resetMoveTarget(agent);
            break;
        case K::Sample:
            query_->findNearestPoly(&r.at.x, &r.extents.x, filter, &ref, nearest);
            seen_ += float(ref != 0);
            break;
        case K::AddCylinder:
        case K::AddBox: {
            dtObstacleRef made = 0;
            if (r.kind == K::AddBox)
                data_->cache().addBoxObstacle(&r.at.x, &r.extents.x, r.yaw, &made);
            else
                data_->cache().addObstacle(&r.at.x, r.extents.x, r.extents.y, &made);
            // Number 3 on an empty table grows it to four entries, the unused ones holding 0,
            // Detour's null obstacle.
            if (obstacleOf_.size() <= r.obstacle) obstacleOf_.resize(r.obstacle + 1, 0);
            obstacleOf_[r.obstacle] = made;
            break;
        }
        case K::RemoveObstacle:
            data_->cache().removeObstacle(obstacleOf_[r.obstacle]);
            break;
        case K::Rebuild:
            Rebuild();
            break;
        case K::Update:
            crowd_->update(r.dt, nullptr);
            ReadAgents();
            break;
    }
}

void NavReplay::Rebuild() {
    bool upToDate = false;
    // One cache update builds at most one tile, so five touched tiles take five passes; the loop
    // gives up after 256.
    for (int i = 0; i < 256 && !upToDate; ++i) data_->cache().update(0, &data_->mesh(), &upToDate);
}

// What the game reads back after each update: where each agent stands and how it wants to move.
void NavReplay::ReadAgents() {
    for (int i : agentOf_) {
        if (i < 0) continue;
        const dtCrowdAgent* ag = crowd_->getAgent(i);
        seen_ += ag->npos[0] + ag->dvel[2] + ag->vel[0];
    }
}

}  // namespace arena::bench
