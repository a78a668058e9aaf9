#pragma once
// AIStates: the state of an enemy brain's machine.

#include "engine/core/FieldTraits.h"

#include <array>
#include <cstdint>

namespace arena::game {

enum class AIStates : std::int32_t {
    Idle = 0,
    Movement = 1,
    Destroying = 2,  ///< attacking
    Flee = 3,
    Die = 4,
    Impacting = 5,  ///< being pushed back (entered by agent brains only)
};

}  // namespace arena::game

template <>
struct arena::EnumNames<arena::game::AIStates> {
    static constexpr std::array<const char*, 6> names{"Idle", "Movement", "Destroying",
                                                      "Flee", "Die",      "Impacting"};
};
