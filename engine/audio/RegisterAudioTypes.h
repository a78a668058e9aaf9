#pragma once

namespace arena {

class TypeRegistry;

/// Registers the AudioSource by its class name.
void RegisterAudioTypes(TypeRegistry& r);

}  // namespace arena
