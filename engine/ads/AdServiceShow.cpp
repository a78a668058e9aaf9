// AdService: showing an advertisement, the panel's countdown and the player's choices.

#include "engine/ads/AdService.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace arena {

void AdService::Show(const std::string& placementId, IAdsShowListener* listener) {
    Ref<Component> l = Hold(listener);
    if (init_ != Init::Ready)
        return ShowFailed(placementId, l, AdsShowError::NotInitialized, "not initialised");
    if (showing_)
        return ShowFailed(placementId, l, AdsShowError::AlreadyShowing,
                          "another advertisement shows");
    // Indexing inserts a false entry for an id never loaded, so unknown and already shown
    // placements are refused alike.
    if (!loaded_[placementId])
        return ShowFailed(placementId, l, AdsShowError::NotReady, "nothing loaded");
    // Cleared before the script is consulted, so a scripted failure uses up the loaded
    // advertisement too.
    loaded_[placementId] = false;  // an advertisement is shown once
    AdScript::Show script;
    // AdScript::Show defaults to Watch; setting Player here makes an unscripted show wait for the
    // player, while a scripted step replaces the whole struct.
    script.outcome = AdShowOutcome::Player;
    if (auto s = Pop(script_.shows, placementId)) script = *s;
    if (script.outcome == AdShowOutcome::Fail)
        return ShowFailed(placementId, l, script.error, "the player failed");
    // The current time scale is captured here and must be read before the scale goes to 0, or
    // Close would restore 0 and leave the game paused.
    showing_ = Showing{placementId,       l,    settings_.placements[placementId], script, 0,
                       Time::TimeScale(), false};
    Time::SetTimeScale(0);
    Post(0, [placementId, l] {
        if (auto* s = As<IAdsShowListener>(l)) s->OnShowStart(placementId);
    });
}

bool AdService::Skip() {
    // A scripted skip passes through this same gate, so it cannot close the panel earlier than a
    // player could.
    if (!showing_ || !panel().canSkip) return false;
    Close(AdsShowCompletionState::Skipped);
    return true;
}

void AdService::Click() {
    if (!showing_) return;
    std::string placement = showing_->placement;
    Ref<Component> l = showing_->listener;
    Post(0, [placement, l] {
        if (auto* s = As<IAdsShowListener>(l)) s->OnShowClick(placement);
    });
}

AdPanel AdService::panel() const {
    if (!showing_) return {};
    const Showing& s = *showing_;
    AdPanel p;
    p.visible = true;
    p.placementId = s.placement;
    p.elapsed = float(s.elapsed);
    p.length = s.settings.length;
    p.remaining = std::max(0.0f, s.settings.length - p.elapsed);
    // -1 marks a placement that can never be skipped. With length 15, skipAfter 5 and 3 seconds
    // elapsed, remaining is 12, skipIn is 2 and canSkip is false.
    p.skipIn = s.settings.skipAfter < 0 ? -1.0f : std::max(0.0f, s.settings.skipAfter - p.elapsed);
    p.canSkip = s.settings.skipAfter >= 0 && p.skipIn <= 0;
    p.testMode = testMode_;
    return p;
}

void AdService::AdvancePanel(double realSeconds) {
    if (!showing_) return;
    Showing& s = *showing_;
    s.elapsed += realSeconds;
    if (s.script.outcome == AdShowOutcome::Click && !s.clicked && s.elapsed >= s.script.at) {
        s.clicked = true;
        Click();
    }
    // A refused skip is tried again on each Tick: with at 2 and skipAfter 5 it closes at 5
    // seconds. The return is needed because Close has emptied showing_, leaving s dangling.
    if (s.script.outcome == AdShowOutcome::Skip && s.elapsed >= s.script.at && Skip()) return;
    if (s.elapsed >= s.settings.length) Close(AdsShowCompletionState::Completed);
}

void AdService::Close(AdsShowCompletionState state) {
    // Needs a showing advertisement. Its state is moved out first because the reset destroys it
    // and the report still needs the placement and listener.
    Showing s = std::move(*showing_);
    showing_.reset();
    Time::SetTimeScale(s.timeScaleBefore);  // before the report, so listeners may change it
    Post(0, [s, state] {
        if (auto* l = As<IAdsShowListener>(s.listener)) l->OnShowComplete(s.placement, state);
    });
}

void AdService::Tick(double realSeconds) {
    // Negative time counts as 0, so neither the clock nor the countdown runs backwards.
    now_ += std::max(realSeconds, 0.0);
    AdvancePanel(std::max(realSeconds, 0.0));
    DeliverDue();
}

}  // namespace arena
