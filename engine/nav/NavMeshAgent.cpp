/*
 * Steers a game object with an agent in Detour's crowd. Join and Leave add and remove that agent,
 * and index_ is -1 while there is none. SetDestination only notes the goal; Prepare passes
 * settings, outside moves and the goal to the crowd, and Apply brings position, velocity and
 * remaining distance back, so the crowd's step belongs between the two. While a recording runs,
 * each change made to the crowd is also noted as a NavRequest, so a new kind of change needs its
 * own record.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/nav/NavRecorder.h"
#include "engine/nav/Navigation.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

namespace arena {
namespace {

/// A new destination closer than this to the last one slides the path's end along the mesh
/// instead of planning anew, so that chasing a moving target every frame stays cheap.
constexpr float kRetargetSlide = 1.0f;

Vector3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

}  // namespace

void NavMeshAgent::OnEnable() {
    Navigation::Of(World::Current()).Add(*this);
}

void NavMeshAgent::OnDisable() {
    if (auto* n = World::Current().FindSystem<Navigation>()) n->Remove(*this);
    desiredVelocity_ = velocity_ = Vector3(0);
}

// nav_ is set even when the crowd refuses the agent, so a later Warp can try again. The ranges
// grow with the agent: radius 0.5 looks 6 units around for collisions and 15 ahead for shortcuts.
void NavMeshAgent::Join(Navigation& nav) {
    nav_ = &nav;
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = height;
    p.maxAcceleration = acceleration;
    p.maxSpeed = speed;
    p.collisionQueryRange = radius * 12;
    p.pathOptimizationRange = radius * 30;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.separationWeight = 2;
    Vector3 at = transform().position();
    index_ = nav.crowd()->addAgent(&at.x, &p);
    // Recorded after the call, unlike the other requests, because the index is known only now.
    if (index_ >= 0 && nav.recording())
        nav.Record({.kind = NavRequest::Kind::AddAgent, .agent = index_, .at = at, .params = p});
    if (index_ < 0) {
        Log::Warning("{}: no navigation mesh under the agent", gameObject().Path());
        return;
    }
    lastPosition_ = at;
    // A new crowd agent has no target, so a destination set before joining, or kept through a
    // Warp, has to be asked for again.
    requestDue_ = hasDestination_;
}

void NavMeshAgent::Leave() {
    if (nav_ && index_ >= 0 && nav_->crowd()) {
        if (nav_->recording())
            nav_->Record({.kind = NavRequest::Kind::RemoveAgent, .agent = index_});
        nav_->crowd()->removeAgent(index_);
    }
    index_ = -1;
    nav_ = nullptr;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    auto* nav = World::Current().FindSystem<Navigation>();
    // The search reach is at least 2: radius 0.5 gives 2, radius 1 gives 4. A target with no mesh
    // that near is refused and the old destination stays.
    if (!nav || !nav->SamplePosition(target, std::max(radius * 4, 2.0f))) return false;
    destination_ = target;
    hasDestination_ = true;
    // Left for Prepare, so several calls in one frame cost one request, and a destination can be
    // set before the agent has joined.
    requestDue_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    requestDue_ = false;
    remaining_ = 0;
    if (index_ < 0) return;
    if (nav_->recording()) nav_->Record({.kind = NavRequest::Kind::ResetTarget, .agent = index_});
    nav_->crowd()->resetMoveTarget(index_);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    Navigation* nav = nav_ ? nav_ : World::Current().FindSystem<Navigation>();
    if (!nav || !nav->SamplePosition(position, std::max(radius * 2, 1.0f))) return false;
    // Moved before rejoining, because Join places the crowd agent at the transform's position.
    transform().SetPosition(position);
    if (nav_) {
        Leave();
        Join(*nav);
    }
    return true;
}

bool NavMeshAgent::isOnNavMesh() const {
    // An index alone is not enough: the crowd can hold an agent that found no polygon to stand on,
    // which it marks invalid.
    return index_ >= 0 && nav_->crowd()->getAgent(index_)->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavMeshAgent::pathPending() const {
    if (index_ < 0 || !hasDestination_) return false;
    // The crowd does not know of this destination yet, so its target state would still describe
    // the last one.
    if (requestDue_) return true;
    unsigned char s = nav_->crowd()->getAgent(index_)->targetState;
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

void NavMeshAgent::Prepare() {
    if (index_ < 0) return;
    dtCrowdAgent* ag = nav_->crowd()->getEditableAgent(index_);
    ag->params.maxSpeed = isStopped ? 0 : speed;
    ag->params.maxAcceleration = acceleration;
    ag->params.radius = radius;
    ag->params.height = height;
    if (nav_->recording())
        nav_->Record({.kind = NavRequest::Kind::Settings, .agent = index_, .params = ag->params});
    // The order matters: the agent is first put where the object really is, so a new path starts
    // from there, and the braking test below then sees the fresh target state and distance.
    FollowExternalMove();
    if (requestDue_) Request();
    // The agent brakes so as to come to rest at the stopping distance, and walks again when the
    // destination moves off.
    float v = glm::length(velocity_);
    // The distance needed to stop from speed v is v * v / (2 * a): 4 units a second at
    // acceleration 8 takes 1 unit, so with a stopping distance of 2 braking starts 3 units out.
    // The small minimum avoids a division by zero.
    float brakingDistance = v * v / (2 * std::max(acceleration, 1e-3f));
    bool arrived =
        stoppingDistance > 0 && !pathPending() && remaining_ <= stoppingDistance + brakingDistance;
    bool stop = isStopped || !hasDestination_ || arrived;
    // Only a change of state reaches the crowd. Asking for zero velocity replaces the move target,
    // which is why walking on needs a whole new Request.
    if (stop && !braking_) {
        const float zero[3] = {0, 0, 0};
        if (nav_->recording()) nav_->Record({.kind = NavRequest::Kind::Stop, .agent = index_});
        nav_->crowd()->requestMoveVelocity(index_, zero);
        braking_ = true;
    } else if (!stop && braking_) {
        braking_ = false;
        Request();
    }
}

void NavMeshAgent::Request() {
    requestDue_ = false;
    if (!hasDestination_) return;
    dtCrowdAgent* ag = nav_->crowd()->getEditableAgent(index_);
    // Sliding needs a finished path to slide along; a pending, failed or braked target is planned
    // anew.
    bool walking = ag->targetState == DT_CROWDAGENT_TARGET_VALID && !braking_;
    // Compared with the last destination handed over, not with where the path was first planned,
    // so a target moving 0.1 a frame keeps sliding.
    if (walking && glm::length(destination_ - requested_) < kRetargetSlide) {
        if (nav_->recording())
            nav_->Record({.kind = NavRequest::Kind::Slide, .agent = index_, .at = destination_});
        ag->corridor.moveTargetPosition(&destination_.x, nav_->query(), nav_->filter());
        // The corridor keeps the goal on the mesh, so the crowd's own copy is taken from it and
        // not from destination_.
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
    } else {
        const Vector3 extents = TargetExtents();
        if (nav_->recording())
            nav_->Record({.kind = NavRequest::Kind::Target,
                          .agent = index_,
                          .at = destination_,
                          .extents = extents});
        dtPolyRef ref = 0;
        float nearest[3];
        nav_->query()->findNearestPoly(&destination_.x, &extents.x, nav_->filter(), &ref, nearest);
        if (ref) nav_->crowd()->requestMoveTarget(index_, ref, nearest);
    }
    requested_ = destination_;
    braking_ = false;
    // A straight line stands in until Apply measures the path; the old value could make Prepare
    // think the agent had already arrived.
    remaining_ = glm::length(destination_ - transform().position());
}

void NavMeshAgent::FollowExternalMove() {
    Vector3 now = transform().position();
    if (glm::length(now - lastPosition_) < 1e-5f) return;
    // Something else moved the object (a character controller, a push): slide the agent there
    // along the mesh, keeping its path.
    if (nav_->recording())
        nav_->Record({.kind = NavRequest::Kind::Follow, .agent = index_, .at = now});
    dtCrowdAgent* ag = nav_->crowd()->getEditableAgent(index_);
    if (ag->corridor.movePosition(&now.x, nav_->query(), nav_->filter()))
        dtVcopy(ag->npos, ag->corridor.getPos());
    lastPosition_ = now;
}

Vector3 NavMeshAgent::TargetExtents() const {
    // Half extents of the box searched for the target's polygon: radius 0.5 and height 2 give 4
    // each way.
    return {radius * 4 + 2, height * 2, radius * 4 + 2};
}

// Describes the agent as it stands as if it had just been set up: added first, then given its
// target, then stopped, since the later requests refer to the agent's index.
void NavMeshAgent::RecordState(NavRecorder& recorder) const {
    if (index_ < 0) return;
    const dtCrowdAgent* ag = nav_->crowd()->getAgent(index_);
    recorder.Record({.kind = NavRequest::Kind::AddAgent,
                     .agent = index_,
                     .at = V(ag->npos),
                     .params = ag->params});
    // Without a target, or under a plain velocity request, targetPos is no destination and is not
    // recorded.
    if (ag->targetState != DT_CROWDAGENT_TARGET_NONE &&
        ag->targetState != DT_CROWDAGENT_TARGET_VELOCITY)
        recorder.Record({.kind = NavRequest::Kind::Target,
                         .agent = index_,
                         .at = V(ag->targetPos),
                         .extents = TargetExtents()});
    if (braking_) recorder.Record({.kind = NavRequest::Kind::Stop, .agent = index_});
}

void NavMeshAgent::Apply(float dt) {
    if (index_ < 0) return;
    const dtCrowdAgent* ag = nav_->crowd()->getAgent(index_);
    desiredVelocity_ = isStopped ? Vector3(0) : V(ag->dvel);
    velocity_ = V(ag->vel);
    // A destination set since Prepare is not in the crowd yet, so the path there says nothing
    // about its distance.
    if (hasDestination_ && !requestDue_) remaining_ = MeasureRemaining();
    if (updatePosition) {
        transform().SetPosition(V(ag->npos));
        // Read back from the transform, so that rounding on the way through a parent is not taken
        // for an outside move by FollowExternalMove. With updatePosition off it is left alone, and
        // the agent follows whatever moves the object.
        lastPosition_ = transform().position();
    }
    Vector3 flat(velocity_.x, 0, velocity_.z);
    // Height is ignored so the agent stays upright on slopes, and near standstill the direction is
    // too unsteady to turn to.
    if (updateRotation && glm::length(flat) > 0.1f && dt > 0) {
        Quaternion want = math::LookRotation(flat);
        transform().SetRotation(
            math::RotateTowards(transform().rotation(), want, angularSpeed * dt));
    }
}

// Adds up the legs through the corners the crowd has found, which may cover only the start of a
// long path. Without a valid path or corners it is the straight line to the destination.
float NavMeshAgent::MeasureRemaining() const {
    const dtCrowdAgent* ag = nav_->crowd()->getAgent(index_);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0)
        return glm::length(destination_ - V(ag->npos));
    float sum = 0;
    Vector3 from = V(ag->npos);
    for (int i = 0; i < ag->ncorners; ++i) {
        Vector3 c = V(&ag->cornerVerts[i * 3]);
        sum += glm::length(c - from);
        from = c;
    }
    // When the last corner is not the path's end, the rest counts as a straight line: legs of 3
    // and 4 and a target 5 further on give 12. Past that corner the true way may be longer.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        sum += glm::length(V(ag->targetPos) - from);
    return sum;
}

}  // namespace arena
