/*
 * Registers the two audio component types by name, the listener with a function that returns the
 * current one.
 */
#include "engine/audio/RegisterAudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace arena {

void RegisterAudioTypes(TypeRegistry& r) {
    r.Register<AudioSource>("AudioSource");
    r.Register<AudioListener>("AudioListener", [] { return AudioListener::current.Get(); });
}

}  // namespace arena
