/*
 * Runs a rewarded advertisement as a cycle of requests and callbacks. Start asks for a load, the
 * load callback hooks up and enables the button, and a press shows the advertisement. The show
 * callbacks then either raise the reward event or load again. The flag showing_ ties the steps
 * together: it is set before the show and cleared by the first matching result, so later reports
 * for the same show fall through.
 */
#include "game/run/RewardedAdsButton.h"

#include "engine/ads/Advertisement.h"
#include "game/run/AdPlacement.h"

namespace arena::game {

// Picks the placement before Start, whose LoadAd already needs it.
void RewardedAdsButton::Awake() {
    adUnitId = ForPlatform(androidAdUnitId, iosAdUnitId);
}

void RewardedAdsButton::Start() {
    SetClickable(false);
    LoadAd();
}

void RewardedAdsButton::OnDestroy() {
    if (showAdButton) showAdButton->onClick.RemoveListener(this, &RewardedAdsButton::ShowAd);
}

void RewardedAdsButton::SetClickable(bool clickable) {
    if (showAdButton) showAdButton->interactable = clickable;
}

void RewardedAdsButton::LoadAd() {
    Log::Info("Loading Ad: {}", adUnitId);
    Advertisement::Load(adUnitId, this);
}

void RewardedAdsButton::OnAdLoaded(const std::string& placementId) {
    Log::Info("Ad Loaded: {}", placementId);
    // A load reported during a show must not make the button clickable again.
    if (placementId != adUnitId || showing_ || !showAdButton) return;
    // One listener however often it loads: a second would show twice and reward twice.
    showAdButton->onClick.RemoveListener(this, &RewardedAdsButton::ShowAd);
    showAdButton->onClick.AddListener(this, &RewardedAdsButton::ShowAd);
    SetClickable(true);
}

void RewardedAdsButton::ShowAd() {
    if (showing_) return;
    // Set before Show, because a result reported from inside that call would otherwise be ignored.
    showing_ = true;
    SetClickable(false);
    Advertisement::Show(adUnitId, this);
}

void RewardedAdsButton::OnShowComplete(const std::string& placementId,
                                       AdsShowCompletionState state) {
    if (placementId != adUnitId || !showing_) return;  // another's, or reported twice
    // Cleared before the event and any reload, since OnAdLoaded ignores loads while it is set.
    showing_ = false;
    if (state != AdsShowCompletionState::Completed) {
        Log::Info("Rewarded ad {} not watched to the end: no reward", placementId);
        LoadAd();  // the reward is still to be had
        return;
    }
    Log::Info("Rewarded ad {} watched: reward", placementId);
    OnShowCompleteEvent.Invoke();
    // Without loadAnotherAd the button stays unclickable after a reward until LoadAd is called
    // again.
    if (loadAnotherAd) LoadAd();
}

void RewardedAdsButton::OnAdFailedToLoad(const std::string& placementId, AdsLoadError error,
                                         const std::string& message) {
    Log::Warning("Error loading Ad Unit {}: {} - {}", placementId, AdName(error), message);
}

void RewardedAdsButton::OnShowFailure(const std::string& placementId, AdsShowError error,
                                      const std::string& message) {
    Log::Warning("Error showing Ad Unit {}: {} - {}", placementId, AdName(error), message);
    if (placementId != adUnitId || !showing_) return;
    showing_ = false;
    LoadAd();  // nothing was granted, nothing is lost: the button comes back once loaded
}

}  // namespace arena::game
