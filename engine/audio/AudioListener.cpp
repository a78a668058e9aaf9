/*
 * Derives stereo pan from a sound's offset along the listener's right axis.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace arena {

float AudioListener::PanOf(const Vector3& position) const {
    const Transform& t = transform();
    const float across = glm::dot(position - t.position(), t.right());
    // With panWidth 14, a sound 7 units to the right gives 0.5. The lower bound prevents division
    // by zero.
    return std::clamp(across / std::max(panWidth, 1e-3f), -1.0f, 1.0f);
}

}  // namespace arena
