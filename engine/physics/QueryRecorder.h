#pragma once
// QueryRecorder: what one physics world is asked and what it holds, frame by frame: the bodies
// as they come, move and go, every ray, overlap and sweep with its answer, and every step. A
// benchmark replays a recording against Bullet used directly, asking exactly the game's
// questions of exactly the game's bodies.
//
// A world records only while a recorder is attached (PhysicsWorld::SetRecorder); detached, each
// query and move costs the world one test of a null pointer.

#include "engine/physics/ExactShapes.h"

#include <cstdint>
#include <vector>

class btCollisionObject;
class btCollisionShape;

namespace arena {

/// A collider's shape, enough to build it again: a sphere (radius), a capsule (radius, half
/// height of its core, up axis) or a box (half extents); anything else is kept as unsupported.
struct RecordedShape {
    exact::Shape::Kind kind = exact::Shape::Kind::None;
    btVector3 size{0, 0, 0};

    static RecordedShape Of(const btCollisionShape& shape);
};

/// A body as the world held it when it came in.
struct RecordedBody {
    std::uint32_t serial = 0;  ///< the collider's serial: its name in the recording
    RecordedShape shape;
    btTransform pose = btTransform::getIdentity();
    int layer = 0;
    bool trigger = false;
    /// Moved by the step (dynamic) rather than by the game.
    bool dynamic = false;
    /// Neither moved by the game nor by the step.
    bool fixed = false;
    /// Whether Bullet's own world holds it (the step finds its contacts), or only the queries.
    bool inBullet = true;
};

/// One question and its answer.
struct RecordedQuery {
    enum class Kind : std::uint8_t { Ray, Overlap, Sweep };
    Kind kind = Kind::Ray;
    /// Sweeps: the swept shape; overlaps: the sphere (radius in size.x).
    RecordedShape shape;
    /// Where it starts (rays and overlaps: the origin only).
    btTransform from = btTransform::getIdentity();
    btVector3 direction{0, 0, 0};  ///< rays and sweeps, unit
    btScalar length = 0;           ///< rays and sweeps, as far as the world looked
    std::uint32_t mask = 0;
    bool triggers = false;
    std::uint32_t skip = 0;  ///< the serial of a body the query ignores, or 0
    /// The answer: the serial of the body hit (rays, sweeps; 0 for none) or the number of
    /// bodies found (overlaps), and the distance of a hit.
    std::uint32_t answer = 0;
    btScalar distance = 0;
};

struct RecordedEvent {
    enum class Kind : std::uint8_t { Add, Move, Remove, Query, Step };
    Kind kind = Kind::Step;
    RecordedBody body;    ///< Add: the whole body; Move: serial and pose; Remove: serial
    RecordedQuery query;  ///< Query
};

/// What happened during one frame of the world, and after it before the next (whatever the
/// code driving the world did between frames).
struct RecordedFrame {
    std::vector<RecordedEvent> during, after;
};

class QueryRecorder {
public:
    /// The bodies the world held when the recorder was attached.
    std::vector<RecordedBody> start;
    /// Every frame since, in order.
    std::vector<RecordedFrame> frames;

    void BeginFrame() {
        frames.emplace_back();
        between_ = false;
    }
    void EndFrame() { between_ = true; }
    void Add(const RecordedBody& body);
    void Move(std::uint32_t serial, const btTransform& pose);
    void Remove(std::uint32_t serial);
    void Query(const RecordedQuery& query);
    void Step();

private:
    void Push(RecordedEvent e);
    bool between_ = false;
};

}  // namespace arena
