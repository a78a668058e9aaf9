/*
 * Plays the part of an advertising service whose answers arrive later. A request's outcome is
 * decided from the service's state, the settings and any scripted entry, then queued as a closure
 * with a due time, and DeliverDue runs the closures that have come due on the clock now_. Loads
 * asked for during initialisation wait until FinishInit starts them. Listeners are kept as
 * component references and turned back into their interface only on delivery, where a null result
 * means no call.
 */
#include "engine/ads/AdService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace arena {

void AdService::WarnNotAComponent() {
    Log::Warning("Advertisement: a listener that is not a component gets no reports");
}

// A negative delay counts as zero, so no report is due before now_: at 10 with a delay of 0.5 it
// is due at 10.5.
void AdService::Post(double delay, std::function<void()> deliver) {
    reports_.push_back({now_ + std::max(delay, 0.0), std::move(deliver)});
    // Stable by due time, so equal times keep the order they were caused in.
    std::stable_sort(reports_.begin(), reports_.end(),
                     [](const Report& a, const Report& b) { return a.due < b.due; });
}

void AdService::DeliverDue() {
    // The small tolerance keeps rounding in the summed times from holding a report back. Reports
    // posted with zero delay by a delivery run in this same loop.
    while (!reports_.empty() && reports_.front().due <= now_ + 1e-9) {
        // Taken out of the queue before the call, since a delivery that posts would re-sort the
        // queue under it.
        auto deliver = std::move(reports_.front().deliver);
        reports_.pop_front();
        deliver();  // may post more reports
    }
}

void AdService::Script(const AdScript& script) {
    // A new initialization entry replaces the pending one, while loads and shows queue up behind
    // those not yet used.
    if (script.initialization) script_.initialization = script.initialization;
    script_.loads.insert(script_.loads.end(), script.loads.begin(), script.loads.end());
    script_.shows.insert(script_.shows.end(), script.shows.begin(), script.shows.end());
}

void AdService::Initialize(const std::string& gameId, bool testMode, bool,
                           IAdsInitializationListener* listener) {
    // After a failed start Initialize may be called again.
    if (init_ == Init::Initializing || init_ == Init::Ready) {
        Log::Warning("Advertisement: already initialised; Initialize ignored");
        return;
    }
    init_ = Init::Initializing;
    testMode_ = testMode;
    std::optional<AdsInitializationError> fail;
    float delay = settings_.initDelay;
    // A scripted entry serves one Initialize only, and a negative delay keeps the configured one.
    // Without a failure of its own it does not bypass the checks below.
    if (script_.initialization) {
        fail = script_.initialization->fail;
        if (script_.initialization->delay >= 0) delay = script_.initialization->delay;
        script_.initialization.reset();
    }
    if (!fail && gameId.empty()) fail = AdsInitializationError::InvalidArgument;
    if (!fail && !testMode && !settings_.networkAvailable)
        fail = AdsInitializationError::InternalError;
    Ref<Component> l = Hold(listener);
    Post(delay, [this, fail, l] { FinishInit(fail, l); });
}

void AdService::FinishInit(std::optional<AdsInitializationError> fail, Ref<Component> listener) {
    init_ = fail ? Init::Failed : Init::Ready;
    // Moved to a local list so that a listener calling back into the service cannot change what is
    // looped over below.
    auto waiting = std::move(waitingLoads_);
    waitingLoads_.clear();
    if (auto* l = As<IAdsInitializationListener>(listener)) {
        if (fail)
            l->OnInitializationFailed(*fail,
                                      "the advertising service could not start (no ad network)");
        else
            l->OnInitializationComplete();
    }
    // Runs after the listener has heard the result, and after a failure too: StartLoad then
    // reports an Initialization error for each waiting load.
    for (auto& [placement, who] : waiting) StartLoad(placement, who);
}

void AdService::Load(const std::string& placementId, IAdsLoadListener* listener) {
    Ref<Component> l = Hold(listener);
    if (init_ == Init::Initializing)
        waitingLoads_.emplace_back(placementId, l);  // loads once ready
    else
        StartLoad(placementId, l);
}

void AdService::StartLoad(const std::string& placement, Ref<Component> listener) {
    std::optional<AdsLoadError> fail;
    float delay = settings_.loadDelay;
    // The script is consulted last, so a load refused for its state or placement does not use up a
    // scripted entry.
    if (init_ != Init::Ready)
        fail = AdsLoadError::Initialization;
    else if (!settings_.placements.count(placement))
        fail = AdsLoadError::InvalidArgument;
    else if (auto s = Pop(script_.loads, placement)) {
        fail = s->fail;
        if (s->delay >= 0) delay = s->delay;
    }
    // Without a ready service the failure is due at once, yet still goes through the queue, so the
    // listener is not called from inside Load.
    Post(fail && init_ != Init::Ready ? 0 : delay,
         [this, placement, listener, fail] { Loaded(placement, listener, fail); });
}

void AdService::Loaded(const std::string& placement, Ref<Component> listener,
                       std::optional<AdsLoadError> fail) {
    // Recorded before the listener is told and even if it is gone, so its callback already finds
    // the placement loaded.
    if (!fail) loaded_[placement] = true;
    auto* l = As<IAdsLoadListener>(listener);
    if (!l) return;
    if (fail)
        l->OnAdFailedToLoad(placement, *fail, "no advertisement could be loaded for " + placement);
    else
        l->OnAdLoaded(placement);
}

void AdService::ShowFailed(const std::string& placement, Ref<Component> listener,
                           AdsShowError error, std::string why) {
    Post(0, [placement, listener, error, why] {
        if (auto* l = As<IAdsShowListener>(listener)) l->OnShowFailure(placement, error, why);
    });
}

}  // namespace arena
