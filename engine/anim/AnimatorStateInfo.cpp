#include "engine/anim/AnimatorStateInfo.h"

#include <cstdint>
#include <string>

namespace arena {

int AnimatorStringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return int(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int h = AnimatorStringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

}  // namespace arena
