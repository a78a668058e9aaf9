#pragma once
// NavRecorder: every request one navigation makes of Detour, frame by frame: agents joining and
// leaving the crowd with their settings, targets asked for and slid, stops, moves made by others,
// mesh samples, obstacles carved and removed, tile rebuilds and crowd updates. A benchmark
// replays a recording against DetourCrowd and DetourTileCache used directly, making exactly the
// game's requests of the same mesh.
//
// A navigation records only while a recorder is attached (Navigation::SetRecorder); detached,
// each request costs one test of a null pointer.

#include "engine/core/Math.h"

#include <DetourCrowd.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace arena {

struct NavRequest {
    enum class Kind : std::uint8_t {
        AddAgent,        ///< addAgent at `at` with `params`
        RemoveAgent,     ///< removeAgent
        Settings,        ///< the agent's speed, acceleration, radius and height written anew
        Follow,          ///< corridor.movePosition to `at` (something else moved the agent)
        Slide,           ///< corridor.moveTargetPosition to `at` (a retarget close to the last)
        Target,          ///< findNearestPoly round `at` within `extents`, then requestMoveTarget
        Stop,            ///< requestMoveVelocity of zero (braking to rest)
        ResetTarget,     ///< resetMoveTarget
        Sample,          ///< findNearestPoly round `at` within `extents`
        AddCylinder,     ///< tile cache addObstacle: bottom `at`, radius and height in `extents`
        AddBox,          ///< tile cache addBoxObstacle: centre `at`, half size `extents`, `yaw`
        RemoveObstacle,  ///< tile cache removeObstacle
        Rebuild,         ///< tile cache update until the mesh is up to date
        Update           ///< crowd update by `dt`
    };
    Kind kind = Kind::Update;
    int agent = -1;              ///< the crowd's index of the agent, in the game
    std::uint32_t obstacle = 0;  ///< the recording's name of an obstacle
    Vector3 at{0}, extents{0};
    float yaw = 0, dt = 0;
    dtCrowdAgentParams params{};  ///< AddAgent, Settings
};

/// The requests of one frame of the navigation, and those made after it before the next (by
/// whatever drives the world between frames, once EndFrame is called).
struct RecordedNavFrame {
    std::vector<NavRequest> during, after;
};

class NavRecorder {
public:
    /// The crowd and the carving as they stood when the recorder was attached, and the requests
    /// made before the first frame.
    std::vector<NavRequest> start;
    /// Every frame since, in order.
    std::vector<RecordedNavFrame> frames;

    void Record(const NavRequest& r) {
        if (frames.empty()) return start.push_back(r);
        (ended_ ? frames.back().after : frames.back().during).push_back(r);
    }
    /// A frame of the navigation begins.
    void NextFrame() {
        frames.emplace_back();
        ended_ = false;
    }
    /// The frame is over: what follows is made between frames.
    void EndFrame() { ended_ = true; }
    /// The recording's name of a carved obstacle, given once when it is added.
    std::uint32_t Name(std::uint32_t ref) {
        auto [it, added] = names_.try_emplace(ref, next_);
        if (added) ++next_;
        return it->second;
    }
    /// Forgets a removed obstacle's name (its reference may be handed out again).
    std::uint32_t Drop(std::uint32_t ref) {
        const std::uint32_t name = Name(ref);
        names_.erase(ref);
        return name;
    }

private:
    std::unordered_map<std::uint32_t, std::uint32_t> names_;
    std::uint32_t next_ = 0;
    bool ended_ = false;
};

}  // namespace arena
