#pragma once
// NavMeshAgent: walks its object along the navigation mesh towards a destination, steering
// around other agents (DetourCrowd). With updatePosition the agent moves the Transform; without
// it the agent only proposes desiredVelocity and follows wherever others (a character
// controller) put the object.

#include "engine/core/Core.h"

namespace arena {

class Navigation;
class NavRecorder;

class NavMeshAgent final : public Component {
public:
    /// Top speed, units per second, 0 or more.
    float speed = 3.5f;
    /// How quickly it reaches its speed and brakes, units per second squared, above 0.
    float acceleration = 8;
    /// Turning speed when it rotates its object, degrees per second.
    float angularSpeed = 120;
    /// It stops this far from the destination, world units, 0 or more.
    float stoppingDistance = 0;
    /// Radius other agents keep clear of, world units, above 0.
    float radius = 0.5f;
    /// Height, world units, above 0.
    float height = 2;
    /// Whether the agent moves its object's Transform.
    bool updatePosition = true;
    /// Whether the agent turns its object to face where it walks.
    bool updateRotation = true;
    /// Holds the agent where it is while keeping its destination.
    bool isStopped = false;

    template <class V>
    void Reflect(V& v) {
        v.Field("speed", speed).Range(0, 1000);
        v.Field("acceleration", acceleration).Range(0.001, 10000);
        v.Field("angularSpeed", angularSpeed).Range(0, 100000);
        v.Field("stoppingDistance", stoppingDistance).Range(0, 1000);
        v.Field("radius", radius).Range(0.001, 100);
        v.Field("height", height).Range(0.001, 100);
        v.Field("updatePosition", updatePosition);
        v.Field("updateRotation", updateRotation);
        v.Field("isStopped", isStopped);
        v.Op("SetDestination", &NavMeshAgent::SetDestination);
        v.Op("ResetPath", &NavMeshAgent::ResetPath);
    }

    /// Heads for the nearest point of the mesh to `target`; false when no mesh is near it.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    /// Drops the destination; the agent brakes to a stop.
    void ResetPath();
    /// Puts the agent at `position` at once (keeping its destination); false off the mesh.
    bool Warp(const Vector3& position);

    /// The velocity the agent wants this frame (steering included), units per second.
    Vector3 desiredVelocity() const { return desiredVelocity_; }
    /// The velocity it moved with in the last update.
    Vector3 velocity() const { return velocity_; }
    /// Distance left along the path to the destination (0 without one). Beyond the next few
    /// corners it counts the straight line to the destination, so far away it reads low.
    float remainingDistance() const { return remaining_; }
    bool hasPath() const { return hasDestination_; }
    bool pathPending() const;
    /// On the mesh and taking part in the crowd.
    bool isOnNavMesh() const;

    void OnEnable() override;
    void OnDisable() override;

    // ---- used by Navigation ----------------------------------------------------------------
    void Join(Navigation& nav);
    void Leave();
    /// Before the crowd update: settings, requests and moves made by others.
    void Prepare();
    /// After the crowd update: read the result, move and turn the object.
    void Apply(float dt);
    /// Records the agent as the crowd holds it: joining, its target, its braking.
    void RecordState(NavRecorder& recorder) const;

private:
    void Request();
    void FollowExternalMove();
    float MeasureRemaining() const;
    /// How far round a destination the mesh is searched for the target's polygon.
    Vector3 TargetExtents() const;

    Navigation* nav_ = nullptr;
    int index_ = -1;
    Vector3 destination_{0};
    Vector3 requested_{0};
    bool hasDestination_ = false;
    bool requestDue_ = false;
    bool braking_ = false;
    Vector3 desiredVelocity_{0}, velocity_{0};
    Vector3 lastPosition_{0};
    float remaining_ = 0;
};

}  // namespace arena
