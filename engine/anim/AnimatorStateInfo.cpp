/*
 * Answers name checks by hash, accepting the short or the full-path form.
 */
#include "engine/anim/AnimatorStateInfo.h"

namespace arena {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int h = AnimatorStringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

}  // namespace arena
