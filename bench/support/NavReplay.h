#pragma once
// NavReplay: a NavRecorder's recording made again against Detour used directly: a DetourTileCache
// mesh built from the same geometry, a DetourCrowd and a query on it, and every request the
// game's navigation made, in its order, with the same arguments. Frame makes one recorded frame's
// requests (the part a frame benchmark times); BetweenFrames makes what came between that frame
// and the next; Restart goes back to the crowd and carving of the recording's start and makes
// the warm-up frames again.

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavRecorder.h"

#include <functional>
#include <memory>

class dtNavMeshQuery;

namespace arena::bench {

class NavReplay {
public:
    /// Builds the mesh the recording was made on (called again at each Restart).
    using MeshBuilder = std::function<std::unique_ptr<NavMeshData>()>;

    /// `warmUp` recorded frames are made at each start, untimed: the replay's first Frame is the
    /// recording's frame `warmUp`.
    NavReplay(const NavRecorder& recording, MeshBuilder build, std::size_t warmUp = 0);
    ~NavReplay();
    NavReplay(const NavReplay&) = delete;
    NavReplay& operator=(const NavReplay&) = delete;

    bool ready() const { return data_ != nullptr; }
    /// Makes the next frame's requests.
    void Frame();
    void BetweenFrames();
    bool done() const { return next_ >= recording_.frames.size(); }
    void Restart();
    /// Agents in the crowd now.
    int agents() const;
    /// Where the agents stand, in the order of the game's crowd indices.
    std::vector<Vector3> Positions() const;
    /// Where the active agents of `crowd` stand, in the order of its indices.
    static std::vector<Vector3> PositionsOf(dtCrowd& crowd);
    /// A sum over what the crowd moved, so that no read is optimised away.
    float seen() const { return seen_; }

private:
    void Make(const NavRequest& r);
    void MakeAll(const std::vector<NavRequest>& requests);
    void Rebuild();
    void ReadAgents();

    const NavRecorder& recording_;
    MeshBuilder build_;
    std::size_t warmUp_;
    std::unique_ptr<NavMeshData> data_;
    dtCrowd* crowd_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    /// The game's crowd index → this crowd's (−1: none).
    std::vector<int> agentOf_;
    /// The recording's obstacle name → this tile cache's reference.
    std::vector<unsigned int> obstacleOf_;
    std::size_t next_ = 0;
    float seen_ = 0;
};

}  // namespace arena::bench
