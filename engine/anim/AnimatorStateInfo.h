#pragma once

#include <cstdint>
#include <string_view>

namespace arena {

/// The hash the animator knows states and parameters by (FNV-1a of the UTF-8 name); a name
/// fixed in code is hashed when the code is compiled.
constexpr int AnimatorStringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(h);
}

/// What an animator layer is playing, as a snapshot.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    /// Hash of "Base Layer.<state>".
    int fullPathHash = 0;
    /// Play-throughs so far: the fraction is the progress of the current one; it keeps growing
    /// past 1 for a state that does not loop (its pose holds the last frame).
    float normalizedTime = 0;
    /// Seconds of one play-through.
    float length = 0;
    float speed = 1;
    bool loop = false;

    /// Whether the state is called `name` ("Attack" or "Base Layer.Attack").
    bool IsName(std::string_view name) const;
};

}  // namespace arena
