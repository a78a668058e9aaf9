#pragma once
// Advertisement: the advertising SDK as the game calls it. Static calls on the world's one
// AdService (a ClassWide value, fresh for every world), which a hidden, scene-independent
// object "[Advertisement]" ticks on real time every frame.
//
//     Advertisement::Initialize(gameId, testMode, enablePerPlacementLoad, this);
//     Advertisement::Load("Rewarded_Android", this);
//     Advertisement::Show("Rewarded_Android", this);
//
// Tests and scenarios script it with Advertisement::Script (AdSettings.h) and act as the
// player with Skip() and Click(); the app draws Advertisement::panel().

#include "engine/ads/AdService.h"
#include "engine/core/ClassWide.h"

#include <memory>

namespace arena {

class Advertisement {
public:
    static void Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad,
                           IAdsInitializationListener* listener);
    static void Initialize(const std::string& gameId, bool testMode,
                           IAdsInitializationListener* listener) {
        Initialize(gameId, testMode, true, listener);
    }
    static bool isInitialized() { return Service().isInitialized(); }
    static bool isShowing() { return Service().isShowing(); }
    static void Load(const std::string& placementId, IAdsLoadListener* listener = nullptr);
    static void Show(const std::string& placementId, IAdsShowListener* listener = nullptr);

    static bool Skip() { return Service().Skip(); }
    static void Click() { Service().Click(); }
    static AdPanel panel() { return Service().panel(); }

    static void Script(const AdScript& script) { Service().Script(script); }
    static void Script(const Json& script) { Service().Script(AdScript::FromJson(script)); }
    /// The settings in force; read from assets/data/ads.json (if present) when the service starts.
    static AdServiceSettings& settings() { return Service().settings(); }

    /// The service itself, created on first use.
    static AdService& Service();

private:
    static void EnsureRunner();
    static inline ClassWide<std::shared_ptr<AdService>> service_;
};

}  // namespace arena
