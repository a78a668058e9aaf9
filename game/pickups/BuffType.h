#pragma once
// Which buff a countdown icon stands for.

#include "engine/core/FieldTraits.h"

#include <array>
#include <cstdint>

namespace arena::game {

/// Buff_1 = heal over time (buff 1), Buff_2 = attack buff (2), Buff_3 = defense shield (3).
enum class BuffType : std::int32_t { Buff_1 = 0, Buff_2 = 1, Buff_3 = 2 };

}  // namespace arena::game

template <>
struct arena::EnumNames<arena::game::BuffType> {
    static constexpr std::array<const char*, 3> names{"Buff_1", "Buff_2", "Buff_3"};
};
