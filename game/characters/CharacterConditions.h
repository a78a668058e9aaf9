#pragma once
// The condition of a figure: a plain value that every input, weapon and screen consults. Only
// ControlledMovement lets the player act; each screen that stops the game sets its own value.

#include "engine/core/FieldTraits.h"

#include <array>
#include <cstdint>

namespace arena::game {

enum class CharacterConditions : std::int32_t {
    Normal = 0,
    ControlledMovement = 1,
    UpgradeAbilities = 2,
    Paused = 3,
    Dead = 4,
    Dashing = 5,
    Frozen = 6,
    Jump = 7,
    Born = 8,
};

}  // namespace arena::game

template <>
struct arena::EnumNames<arena::game::CharacterConditions> {
    static constexpr std::array<const char*, 9> names{"Normal",
                                                      "ControlledMovement",
                                                      "UpgradeAbilities",
                                                      "Paused",
                                                      "Dead",
                                                      "Dashing",
                                                      "Frozen",
                                                      "Jump",
                                                      "Born"};
};
