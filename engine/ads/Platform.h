#pragma once
// Platform: the device the game runs on. Desktop Linux is neither a phone nor an iPhone/iPad;
// tests and the scenario runner may pretend to be another platform (reset with the world).

#include "engine/core/ClassWide.h"

#include <optional>

namespace arena {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

class Platform {
public:
    /// The platform in force: the override if one is set, else the one built for.
    static RuntimePlatform Current();
    /// A phone or tablet (Android, iPhone, iPad).
    static bool IsMobile();
    /// An iPhone or iPad.
    static bool IsIPhoneOrIPad();
    /// Pretends to be `platform` until reset with std::nullopt or the world is torn down.
    static void SetOverride(std::optional<RuntimePlatform> platform) { override_ = platform; }

private:
    static inline ClassWide<std::optional<RuntimePlatform>> override_;
};

}  // namespace arena
