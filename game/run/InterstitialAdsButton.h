#pragma once
// InterstitialAdsButton: an interstitial advertisement behind a button. Its completion event
// is raised whatever the outcome (watched, skipped or failed), so the flow behind the button
// always goes on; with `loadAd` off the button completes at once without an advertisement.
// One click listener per button, no press while its advertisement shows, listeners removed
// when destroyed, one completion per press.

#include "engine/ads/AdsListeners.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"

#include <string>

namespace arena::game {

/// A button that shows an interstitial advertisement, then raises its event.
class InterstitialAdsButton : public Component, public IAdsLoadListener, public IAdsShowListener {
public:
    /// Whether the button shows an advertisement at all.
    bool loadAd = true;
    /// The button that shows the advertisement.
    Ref<Button> showAdButton;
    /// The placements per platform.
    std::string androidAdUnitId = "Interstitial_Android";
    std::string iOsAdUnitId = "Interstitial_iOS";
    /// Raised once per press, after the advertisement or without one.
    Event<> OnShowCompleteEvent;
    /// The placement in use.
    std::string _adUnitId;

    template <class V>
    void Reflect(V& v) {
        v.Field("loadAd", loadAd);
        v.Field("showAdButton", showAdButton);
        v.Field("androidAdUnitId", androidAdUnitId);
        v.Field("iOsAdUnitId", iOsAdUnitId);
        v.Field("OnShowCompleteEvent", OnShowCompleteEvent);
        v.State("_adUnitId", _adUnitId);
        v.Op("LoadAd", &InterstitialAdsButton::LoadAd);
        v.Op("ShowAd", &InterstitialAdsButton::ShowAd);
        v.Op("ShowAdComplete", &InterstitialAdsButton::ShowAdComplete);
        v.Op("IsShowing", &InterstitialAdsButton::IsShowing);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadAd();
    /// Shows the advertisement (a press while one shows does nothing).
    void ShowAd();
    /// Raises the completion event.
    void ShowAdComplete() { OnShowCompleteEvent.Invoke(); }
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
    /// The end of a press: the button back, the event once.
    void Done();
    bool showing_ = false;
};

}  // namespace arena::game
