#pragma once
// The one way the advertisement components choose an id: the iOS value on an iPhone or iPad,
// the Android value on every other platform.

#include "engine/ads/Platform.h"
#include "engine/core/FieldTraits.h"

#include <string>

namespace arena::game {

inline const std::string& ForPlatform(const std::string& android, const std::string& ios) {
    return Platform::IsIPhoneOrIPad() ? ios : android;
}

/// An advertising error or state by name, for the log.
template <class E>
std::string AdName(E value) {
    return FieldTraits<E>::Write(value).dump();
}

}  // namespace arena::game
