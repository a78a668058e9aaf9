#pragma once
// StateHash: one number for the state a frame hands to the next: the clock, the random
// generator and every live object of the scenes in creation order (name, tag, layer, active
// flag, parent) with every component's class, enabled flag and reflected fields (settings and
// state alike). Two worlds that ran the same frames from the same start give the same number;
// a replay compares it with the recorded run's to find the first frame where they part.
//
// References count by the slot of the object they name, which the same run fills the same way,
// never by serial (serials are process-wide, so a second world in one process gets others).
// What no reflection list names (a physics body's velocity inside the physics library) shows
// one frame later, in the transforms it moves.

#include <cstdint>

namespace arena {

class World;

class StateHash {
public:
    static std::uint64_t Of(World& world);
};

}  // namespace arena
