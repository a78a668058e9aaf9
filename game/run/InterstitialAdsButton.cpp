/*
 * Ties a button to an interstitial advertisement. A press shows it, and both the completed and the
 * failed show end in Done, which frees the button, raises the completion event and loads the next
 * one. The showing_ flag spans a press from ShowAd to Done, so a second press or a repeated end
 * callback is ignored.
 */
#include "game/run/InterstitialAdsButton.h"

#include "engine/ads/Advertisement.h"
#include "game/run/AdPlacement.h"

namespace arena::game {

void InterstitialAdsButton::Awake() {
    // Must be set before Start, whose LoadAd call already uses it.
    _adUnitId = ForPlatform(androidAdUnitId, iOsAdUnitId);
}

void InterstitialAdsButton::Start() {
    if (!showAdButton) return;
    if (!loadAd) {
        showAdButton->onClick.AddListener(this, &InterstitialAdsButton::ShowAdComplete);
        return;
    }
    showAdButton->onClick.AddListener(this, &InterstitialAdsButton::ShowAd);
    LoadAd();
}

void InterstitialAdsButton::OnDestroy() {
    if (!showAdButton) return;
    // Start added just one of these, depending on loadAd; removing both needs no record of which.
    showAdButton->onClick.RemoveListener(this, &InterstitialAdsButton::ShowAd);
    showAdButton->onClick.RemoveListener(this, &InterstitialAdsButton::ShowAdComplete);
}

void InterstitialAdsButton::LoadAd() {
    Log::Info("Loading Ad: {}", _adUnitId);
    Advertisement::Load(_adUnitId, this);
}

void InterstitialAdsButton::OnAdLoaded(const std::string& placementId) {
    // The listener added at the first frame stays the only one: a load adds none.
    Log::Info("Ad Loaded: {}", placementId);
}

void InterstitialAdsButton::ShowAd() {
    if (showing_) return;
    // Set before Show, so that an end callback arriving during that call is not dropped by the
    // check in Done.
    showing_ = true;
    if (showAdButton) showAdButton->interactable = false;
    Log::Info("Showing Ad: {}", _adUnitId);
    Advertisement::Show(_adUnitId, this);
}

void InterstitialAdsButton::Done() {
    if (!showing_) return;
    // Cleared before the event is raised, so a listener that asks IsShowing gets false and may
    // call ShowAd again.
    showing_ = false;
    if (showAdButton) showAdButton->interactable = true;
    OnShowCompleteEvent.Invoke();
    LoadAd();  // the next press shows another
}

void InterstitialAdsButton::OnShowComplete(const std::string& placementId,
                                           AdsShowCompletionState state) {
    Log::Info("Interstitial {} closed: {}", placementId, AdName(state));
    Done();
}

void InterstitialAdsButton::OnShowFailure(const std::string& placementId, AdsShowError error,
                                          const std::string& message) {
    Log::Warning("Error showing Ad Unit {}: {} - {}", placementId, AdName(error), message);
    Done();  // the flow behind the button goes on without the advertisement
}

void InterstitialAdsButton::OnAdFailedToLoad(const std::string& placementId, AdsLoadError error,
                                             const std::string& message) {
    // A failed load only logs: it ends no press, so neither the event nor the button is touched,
    // and no new load is started here.
    Log::Warning("Error loading Ad Unit {}: {} - {}", placementId, AdName(error), message);
}

}  // namespace arena::game
