#pragma once

#include "engine/core/FieldTraits.h"

#include <array>

namespace arena {

/// The mixer group a source plays through. Music and Effects both feed Master.
enum class AudioBus { Master, Music, Effects };

template <>
struct EnumNames<AudioBus> {
    static constexpr std::array<const char*, 3> names{"Master", "Music", "Effects"};
};

}  // namespace arena
