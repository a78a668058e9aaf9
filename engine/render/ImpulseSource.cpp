/*
 * Each GenerateImpulse call adds strength as trauma to the shake in use.
 */
#include "engine/render/ImpulseSource.h"

#include "engine/render/CameraShake.h"

namespace arena {

void ImpulseSource::GenerateImpulse() {
    CameraShake::Impulse(strength);
}

}  // namespace arena
