#pragma once
// EngineReplay: a recording of the game's physics (QueryRecorder) played back through the
// engine's own physics world, in a world of its own holding nothing but the recorded bodies as
// bare colliders: the same questions as the raw twin (RawReplay) asks of Bullet directly, asked
// through PhysicsWorld's queries. Beside the twin it shows what the engine's query path costs
// apart from the game that asks.
//
// Every body of the recording is made once, up front, as an object with its collider switched
// off: a body coming is its collider switched on, one going switched off, so that the replay
// times the physics and not the making of objects. Bodies the game moves are kinematic colliders
// placed where the recording moved them (at once, as a character controller is); where the game
// stepped, the world steps. Each answer is checked against the game's, as the twin checks its own.

#include "bench/support/QueryKinds.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace arena {
class Collider;
class Component;
class PhysicsWorld;
class World;
}  // namespace arena

namespace arena::bench {

class EngineReplay {
public:
    explicit EngineReplay(const QueryRecorder& recording);
    ~EngineReplay();
    EngineReplay(const EngineReplay&) = delete;
    EngineReplay& operator=(const EngineReplay&) = delete;

    /// Asks only the questions of these kinds (QueryBit), the bodies and steps all the same.
    void AskOnly(unsigned kinds) { kinds_ = kinds; }
    /// Plays the next recorded frame; true when it held a physics step.
    bool Frame();
    /// Carries out what happened between that frame and the next.
    void BetweenFrames();
    bool done() const { return next_ == recording_.frames.size(); }
    void Restart();

    std::size_t queries() const { return queries_; }
    /// Answers that differ from the game's (the body hit or found, or a distance by more than
    /// 5 mm), and how many were checked.
    std::size_t mismatches() const { return mismatches_; }
    std::size_t answers() const { return answers_; }
    std::size_t seen() const { return seen_; }

private:
    /// The object standing for the body of `serial`, made switched off.
    void Make(const RecordedBody& b);
    void Apply(const RecordedEvent& e);
    void Add(const RecordedBody& b);
    void Move(std::uint32_t serial, const btTransform& pose);
    void Remove(std::uint32_t serial);
    void Ask(const RecordedQuery& q);
    void Check(bool same);
    /// The recorded serial of what the engine answered with.
    std::uint32_t RecordedSerial(const Collider* c) const;

    const QueryRecorder& recording_;
    std::unique_ptr<World> world_;
    PhysicsWorld* physics_ = nullptr;
    struct Stand {
        Collider* collider = nullptr;
        Component* rigidbody = nullptr;  ///< for bodies the game moves
        bool live = false;
    };
    /// Recorded serial to what stands for it, and the engine's serial back.
    std::unordered_map<std::uint32_t, Stand> stands_;
    std::unordered_map<std::uint32_t, std::uint32_t> recorded_;
    std::size_t next_ = 0;
    unsigned kinds_ = kAllQueries;
    std::size_t queries_ = 0, mismatches_ = 0, answers_ = 0, seen_ = 0;
};

}  // namespace arena::bench
