#pragma once
// PhysicsWorld: Bullet inside the frame loop. Each fixed step, after the FixedUpdate hooks:
//   1. pending kinematic moves (MovePosition) land on their Transforms; fixed joints carry
//      their followers;
//   2. every collider whose settings changed is rebuilt, every moved Transform is pushed;
//      Rigidbody settings, velocities and forces go to Bullet;
//   3. Bullet steps once by the fixed step;
//   4. dynamic bodies' poses and velocities come back to their Transforms and Rigidbodies;
//   5. trigger enter/stay/exit and collision-enter callbacks are delivered (ContactTracker).
//
// Which layers meet is the project's collision matrix, applied to every pair by an overlap
// filter (Bullet's default groups would put triggers in the static group and let them miss
// static and kinematic objects). Two static colliders never form a pair.
//
// A world gets its physics on first use (PhysicsWorld::Of); the game's start-up may add it
// earlier to fix its place among the systems.

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class btCollisionObject;
class btDiscreteDynamicsWorld;
class btTransform;
class btVector3;
class btConvexShape;

namespace arena {

class Collider;
class ColliderBody;
class FixedJoint;
class QueryRecorder;
class Rigidbody;
struct PhysicsBackend;
struct RecordedQuery;
namespace exact {
struct Shape;
}  // namespace exact
namespace query {
struct OverlapCallback;
struct RayCallback;
struct SweepCallback;
}  // namespace query

/// A query's filter: which layers, whether triggers count, which object to skip.
struct QueryFilter {
    LayerMask mask = kDefaultRaycastLayers;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
    const btCollisionObject* skip = nullptr;
};

/// The colliders a run of queries with one filter may meet, gathered once from the world's
/// index (PhysicsWorld::Gather): a character's move asks up to seven casts of the same few
/// neighbours. A query asked among them that reaches outside their box looks through the whole
/// index instead, so its answer never depends on the gathering.
struct QueryNeighbours {
    QueryFilter filter;
    Vector3 lo{0}, hi{0};
    std::vector<ColliderBody*> bodies;
};

class PhysicsWorld final : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The physics of `world`, added to it on first use.
    static PhysicsWorld& Of(World& world);
    static PhysicsWorld& Current() { return Of(World::Current()); }

    void BeginFrame() override;
    void FixedStep() override;
    void EndFrame() override;
    void CheckMembers() const override;

    /// Starts recording into `recorder` (null stops): the bodies held now, then every body
    /// that comes, moves or goes, every query and every step. The recorder must outlive the
    /// recording.
    void SetRecorder(QueryRecorder* recorder);

    // ---- membership (components call these from their enable and disable hooks) ---------
    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    void Add(FixedJoint& j);
    void Remove(FixedJoint& j);

    /// Pushes moved Transforms and changed settings to Bullet.
    void SyncTransforms();
    /// Moves one collider's Bullet object to its Transform at once (character controllers).
    void SyncOne(Collider& c);

    // ---- queries -------------------------------------------------------------------------
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance, const QueryFilter& filter);
    std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius,
                                         const QueryFilter& filter);
    /// Sweeps `shape` from `from` (rotation `rotation`) along `direction`.
    std::optional<RaycastHit> Sweep(const btConvexShape& shape, const Vector3& from,
                                    const Quaternion& rotation, const Vector3& direction,
                                    float maxDistance, const QueryFilter& filter);
    /// Sweeps a sphere of `radius` from `origin`: Sweep with a sphere, made for nothing.
    std::optional<RaycastHit> SweepSphere(const Vector3& origin, float radius,
                                          const Vector3& direction, float maxDistance,
                                          const QueryFilter& filter);
    /// The same questions asked among `near` (see QueryNeighbours), with its filter.
    std::optional<RaycastHit> RaycastAmong(const Vector3& origin, const Vector3& direction,
                                           float maxDistance, const QueryNeighbours& near);
    std::optional<RaycastHit> SweepAmong(const btConvexShape& shape, const Vector3& from,
                                         const Quaternion& rotation, const Vector3& direction,
                                         float maxDistance, const QueryNeighbours& near);
    /// Gathers the colliders `filter` admits whose box touches [lo, hi], for queries inside that
    /// box to be asked among them. The answer is the world's own, valid until the next Gather,
    /// a step or a collider coming, moving or going.
    const QueryNeighbours& Gather(const Vector3& lo, const Vector3& hi, const QueryFilter& filter);
    /// Whether a query with `filter` looks at `object`.
    bool Accepts(const btCollisionObject& object, const QueryFilter& filter) const;

    Vector3 gravity() const;
    void SetGravity(const Vector3& g);
    /// Whether colliders on layers a and b may meet, from the collision matrix.
    bool LayersCollide(int a, int b) const { return (matrix_[a & 31] >> (b & 31)) & 1u; }
    /// Every layer colliders on layer `a` meet, from the collision matrix.
    LayerMask LayersMeeting(int a) const { return LayerMask(matrix_[a & 31]); }
    btDiscreteDynamicsWorld& bullet();
    ContactTracker& contacts() { return contacts_; }
    /// Every collider in the physics, in the order they were switched on.
    const std::vector<Collider*>& colliders() {
        CompactColliders();
        return colliders_;
    }
    /// Physics steps taken so far.
    std::uint64_t stepCount() const { return steps_; }
    /// Bullet queries made so far, by kind; benchmarks read them to make their raw twins ask
    /// Bullet the same questions.
    struct QueryCounts {
        std::uint64_t rays = 0, overlaps = 0, sweeps = 0;
    };
    const QueryCounts& queryCounts() const { return queries_; }

    /// Bullet answers every query with its broadphase and narrow phase, and finds every
    /// trigger pair itself, as before the world kept its own index: what the tests compare the
    /// index, the exact tests and the world's own trigger pairs with. Off by default.
    void SetBulletReference(bool on);
    /// Sets of more colliders than this (per layer, solid or trigger) are searched through a
    /// tree of boxes; 0 searches every set through its tree, a large number walks every list.
    /// Both ways give the same answers, which the tests check by comparing them.
    void SetTreeAbove(std::size_t n);

private:
    /// The queries, among `near` when given.
    std::optional<RaycastHit> CastRay(const Vector3& origin, const Vector3& direction,
                                           float maxDistance, const QueryFilter& filter,
                                           const QueryNeighbours* near);
    /// `mover`, when given, is `shape` where the cast starts.
    std::optional<RaycastHit> CastShape(const btConvexShape& shape, const exact::Shape* mover,
                                        const Vector3& from, const Quaternion& rotation,
                                        const Vector3& direction, float maxDistance,
                                        const QueryFilter& filter, const QueryNeighbours* near);
    /// Calls `visit(ColliderBody&)` for each collider `filter` admits by layer and trigger flag
    /// whose box touches [lo, hi]: among `near` when it holds that box, else from the index.
    template <class F>
    void VisitCandidates(const QueryFilter& filter, const btVector3& lo, const btVector3& hi,
                         const QueryNeighbours* near, F&& visit);
    void RayThroughIndex(query::RayCallback& cb, const QueryNeighbours* near);
    void OverlapThroughIndex(query::OverlapCallback& cb);
    void SweepThroughIndex(const btConvexShape& shape, const exact::Shape& mover,
                           const btTransform& a, const btTransform& b, query::SweepCallback& cb,
                           const QueryNeighbours* near);
    /// Brings colliders switched on since the last sync up to date: they are most often set
    /// up right after AddComponent, and a query in the same frame should see that.
    void SyncRecent();
    void SyncCollider(Collider& c);
    /// Closes the gaps colliders that left have left in colliders_.
    void CompactColliders();
    bool empty() const { return colliders_.size() == gaps_; }
    void Rebuild(Collider& c);
    /// Records which Rigidbody governs `c` now, so the next steps can tell a change cheaply.
    void Remember(Collider& c);
    /// Asks every collider on `g` and below to check its kind at the next sync.
    void MarkDirty(GameObject& g);
    void Insert(ColliderBody& b);
    void Extract(ColliderBody& b);
    /// Whether only the index holds `b`: a trigger the exact tests cover that the step does not
    /// move (the world finds its pairs itself, Bullet's broadphase never sees it).
    bool QueryOnly(const ColliderBody& b) const;
    /// Notes which of this step's colliders look for their own trigger pairs.
    void Classify(ColliderBody& b);
    /// The trigger pairs of the colliders only the index holds: each moving one against what
    /// its layer meets, and each other moving collider against the resting ones.
    void FindIndexPairs();
    void PairsOf(ColliderBody& a, std::uint32_t layers, bool restingTriggersOnly);
    void PushPose(ColliderBody& b, const Vector3& position, const Quaternion& rotation);
    /// Names `rb` as the Rigidbody over `b` (or none), keeping the bodies' holder counts.
    static void Hold(ColliderBody& b, Rigidbody* rb);
    void CompactBodies();
    void PullDynamic(ColliderBody& b);
    Rigidbody* CarrierFor(Collider& c) const;
    static BodyKind KindFor(const Collider& c, const Rigidbody* carrier);
    float Reach(const Vector3& origin) const;
    /// How far a query from `origin` asked for `maxDistance` looks: at most the reach.
    float Length(float maxDistance, const Vector3& origin) const;
    void Record(const ColliderBody& b) const;
    void Record(RecordedQuery& q, const QueryFilter& filter) const;

    std::unique_ptr<PhysicsBackend> backend_;
    std::array<std::uint32_t, 32> matrix_{};
    // Raw lists (see WorldSystem): each component joins in its enable hook and leaves in its
    // disable hook through Add and Remove. Every step walks them all, so they hold pointers,
    // not handles. Colliders are in the order they were switched on, which fixes the order
    // bodies enter Bullet in and so keeps runs deterministic.
    // A collider that leaves leaves a gap (null), closed at the next step, so that leaving costs
    // nothing however many colliders there are.
    std::vector<Collider*> colliders_;
    std::size_t gaps_ = 0;
    std::vector<ObjectId> recent_;  ///< colliders switched on since the last step (handles)
    /// The dynamic bodies of this step, in collider order: rebuilt by each step, and a
    /// collider's body leaves it when the collider does.
    std::vector<ColliderBody*> carriers_;
    /// Rigidbodies in the order they were switched on; one that leaves leaves a gap too.
    std::vector<Rigidbody*> bodies_;
    std::size_t bodyGaps_ = 0;
    std::vector<FixedJoint*> joints_;
    ContactTracker contacts_;
    std::uint64_t steps_ = 0;
    QueryCounts queries_;
    QueryRecorder* recorder_ = nullptr;
    bool reference_ = false;
    /// This step's colliders that look for trigger pairs in the index: the moving index-only
    /// triggers, and the other moving colliders with the layers of resting index-only ones.
    std::vector<ColliderBody*> queryTriggers_, movers_;
    std::uint32_t staticTriggerLayers_ = 0;
    std::vector<std::pair<Collider*, Collider*>> indexPairs_;
    QueryNeighbours gathered_;
};

}  // namespace arena
