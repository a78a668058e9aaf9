#include "engine/audio/RegisterAudioTypes.h"

#include "engine/audio/AudioSource.h"

namespace arena {

void RegisterAudioTypes(TypeRegistry& r) {
    r.Register<AudioSource>("AudioSource");
}

}  // namespace arena
