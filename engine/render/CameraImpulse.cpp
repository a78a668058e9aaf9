/*
 * Adds its trauma to the camera shake in use on Start.
 */
#include "engine/render/CameraImpulse.h"

#include "engine/render/CameraShake.h"

namespace arena {

void CameraImpulse::Start() {
    CameraShake::Impulse(trauma);
}

}  // namespace arena
