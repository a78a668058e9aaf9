#pragma once
// RewardedAdsButton: a rewarded advertisement behind a button. The button takes presses once an
// advertisement has loaded; an advertisement watched to the end raises OnShowCompleteEvent
// (what it grants, coins or a revival, is bound in the scene). The button holds one click
// listener however often it loads, takes no press while its advertisement shows, and gives
// up its listener when destroyed; each completion rewards once. A skipped or failed
// advertisement grants nothing and costs nothing: the button loads again and comes back.

#include "engine/ads/AdsListeners.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"

#include <string>

namespace arena::game {

/// A button that shows a rewarded advertisement and raises an event when it was watched.
class RewardedAdsButton : public Component, public IAdsLoadListener, public IAdsShowListener {
public:
    /// Load a new advertisement after each completed one.
    bool loadAnotherAd = false;
    /// The button that shows the advertisement.
    Ref<Button> showAdButton;
    /// The placements per platform.
    std::string androidAdUnitId = "Rewarded_Android";
    std::string iosAdUnitId = "Rewarded_iOS";
    /// Raised once for each advertisement watched to the end.
    Event<> OnShowCompleteEvent;
    /// The placement in use.
    std::string adUnitId;

    template <class V>
    void Reflect(V& v) {
        v.Field("loadAnotherAd", loadAnotherAd);
        v.Field("showAdButton", showAdButton);
        v.Field("androidAdUnitId", androidAdUnitId);
        v.Field("iosAdUnitId", iosAdUnitId);
        v.Field("OnShowCompleteEvent", OnShowCompleteEvent);
        v.State("adUnitId", adUnitId);
        v.Op("LoadAd", &RewardedAdsButton::LoadAd);
        v.Op("ShowAd", &RewardedAdsButton::ShowAd);
        v.Op("IsShowing", &RewardedAdsButton::IsShowing);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Asks the service for an advertisement of adUnitId.
    void LoadAd();
    /// Shows the loaded advertisement (a press while one shows does nothing).
    void ShowAd();
    bool IsShowing() const { return showing_; }

    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, AdsLoadError error,
                          const std::string& message) override;
    void OnShowFailure(const std::string& placementId, AdsShowError error,
                       const std::string& message) override;
    void OnShowStart(const std::string&) override {}
    void OnShowClick(const std::string&) override {}
    void OnShowComplete(const std::string& placementId, AdsShowCompletionState state) override;

private:
    void SetClickable(bool clickable);
    bool showing_ = false;
};

}  // namespace arena::game
