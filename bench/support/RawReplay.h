#pragma once
// RawReplay: a recording of the game's physics (QueryRecorder) played back against Bullet used
// directly, with no game or engine layer in between: the raw twin of a frame benchmark.
//
// The recorded bodies are built again in a Bullet world of its own and move as they moved in
// the game; each recorded question is asked again, found through lists of the bodies kept per
// layer (solid ones and triggers apart; a tree of boxes for a layer of many, LayerIndex) and
// answered with the exact primitive tests. Where the game stepped, Bullet steps; the triggers
// the game keeps out of Bullet's world find their pairs through the lists, as the game's do, and
// all pairs are told apart into those that began and ended, as the game's tracker does. Each
// answer is checked against the game's.
//
// Bodies the game moves by physics (dynamic ones) are replayed where the game's step put them.

#include "bench/support/QueryKinds.h"
#include "engine/physics/LayerIndex.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace arena::bench::raw {

class RawReplay {
public:
    explicit RawReplay(const QueryRecorder& recording);
    ~RawReplay();
    RawReplay(const RawReplay&) = delete;
    RawReplay& operator=(const RawReplay&) = delete;

    /// Asks only the questions of these kinds (QueryBit), the bodies and steps all the same.
    void AskOnly(unsigned kinds) { kinds_ = kinds; }
    /// Plays the next recorded frame; true when it held a physics step.
    bool Frame();
    /// Carries out what happened between that frame and the next (untimed by the game's
    /// benchmark as well).
    void BetweenFrames();
    /// Whether every frame has been played; Restart goes back to the first.
    bool done() const { return next_ == frames_.size(); }
    void Restart();

    std::size_t frameCount() const { return frames_.size(); }
    std::size_t queries() const { return queries_; }
    /// Answers that differ from the game's (the body hit or found, or a distance by more than
    /// 5 mm), and how many answers were checked.
    std::size_t mismatches() const { return mismatches_; }
    std::size_t answers() const { return answers_; }
    /// Something derived from every answer, for the optimiser not to drop the work.
    std::size_t seen() const { return seen_; }

private:
    struct Body;
    struct Event;
    struct Frame_ {
        std::vector<Event> during, after;
    };

    std::uint32_t SlotOf(std::uint32_t serial);
    Event Convert(const RecordedEvent& e);
    void Apply(const Event& e);
    void Add(std::uint32_t slot, const RecordedBody& recorded);
    void Move(std::uint32_t slot, const btTransform& pose);
    void Place(Body& b, const btTransform& pose);
    void Remove(std::uint32_t slot);
    void Ask(const RecordedQuery& q, std::uint32_t skip);
    void Ray(const RecordedQuery& q, std::uint32_t skip);
    void Sweep(const RecordedQuery& q, std::uint32_t skip);
    void Overlap(const RecordedQuery& q, std::uint32_t skip);
    void Step();
    void FindListPairs();
    void PairsOf(Body& a, std::uint32_t layers, bool restingOnly);
    void Check(bool same);
    template <class F>
    void ForEachCandidate(const RecordedQuery& q, const btVector3& lo, const btVector3& hi,
                          std::uint32_t skip, F&& visit);

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::array<std::uint32_t, 32> matrix_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<Body> bodies_;  ///< by slot, one per recorded serial; slot 0 is no body
    std::unordered_map<std::uint32_t, std::uint32_t> slots_;  ///< serial to slot
    std::vector<Event> start_;
    std::vector<Frame_> frames_;
    std::size_t next_ = 0;
    unsigned kinds_ = kAllQueries;
    LayerIndex<Body> index_;
    std::vector<std::uint64_t> pairs_, overlaps_;  ///< trigger pairs: this step's, the last's
    std::size_t queries_ = 0, mismatches_ = 0, answers_ = 0, seen_ = 0;
};

}  // namespace arena::bench::raw
