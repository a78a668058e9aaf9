/*
 * Answers platform queries from the override if set, else from the build target.
 */
#include "engine/ads/Platform.h"

namespace arena {

RuntimePlatform Platform::Current() {
    // Comes first so that tests can replace the build's platform; IPhonePlayer is only reachable
    // this way.
    if (override_.get()) return *override_.get();
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

bool Platform::IsMobile() {
    RuntimePlatform p = Current();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

bool Platform::IsIPhoneOrIPad() {
    return Current() == RuntimePlatform::IPhonePlayer;
}

}  // namespace arena
