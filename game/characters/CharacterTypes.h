#pragma once
// Who steers a figure: the player or the game.

#include "engine/core/FieldTraits.h"

#include <array>
#include <cstdint>

namespace arena::game {

/// Player = the figure the user steers; AI = an enemy, boss or tower.
enum class CharacterTypes : std::int32_t { Player = 0, AI = 1 };

}  // namespace arena::game

template <>
struct arena::EnumNames<arena::game::CharacterTypes> {
    static constexpr std::array<const char*, 2> names{"Player", "AI"};
};
