#pragma once
// AdService: a local stand-in for an advertising network, with the SDK's surface. It
// "initialises" and "loads" after short real-time delays and "shows" a full-screen panel with
// a countdown (AdPanel) that the player watches to the end or skips once allowed. It runs on
// real time, since the game is paused (time scale 0) while an advertisement shows; the time
// scale is given back when it closes, before the completion is reported.
//
// Without an ad network only test mode serves advertisements: live initialisation fails
// unless the settings say a network is available. Delays, failures and outcomes can be
// scripted (AdSettings.h). Reports reach the listeners on a later Tick, in the order caused.
//
// A Load made while initialisation is under way waits for it and then loads. Placements always
// load on request; the SDK's per-placement flag is accepted and changes nothing.

#include "engine/ads/AdPanel.h"
#include "engine/ads/AdSettings.h"
#include "engine/core/Component.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace arena {

class AdService {
public:
    explicit AdService(AdServiceSettings settings = {}) : settings_(std::move(settings)) {}

    void Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad,
                    IAdsInitializationListener* listener);
    bool isInitialized() const { return init_ == Init::Ready; }
    void Load(const std::string& placementId, IAdsLoadListener* listener);
    void Show(const std::string& placementId, IAdsShowListener* listener);
    bool isShowing() const { return showing_.has_value(); }

    /// The player closes the advertisement early; refused (false) before it may be skipped.
    bool Skip();
    /// The player clicks through (reported as a click; the advertisement goes on).
    void Click();
    AdPanel panel() const;

    /// Moves the service on by `realSeconds`.
    void Tick(double realSeconds);
    void Script(const AdScript& script);
    AdServiceSettings& settings() { return settings_; }

private:
    enum class Init { None, Initializing, Ready, Failed };
    struct Showing {
        std::string placement;
        Ref<Component> listener;
        AdPlacementSettings settings;
        AdScript::Show script;
        double elapsed = 0;
        float timeScaleBefore = 1;
        bool clicked = false;
    };
    struct Report {
        double due;
        std::function<void()> deliver;
    };

    void Post(double delay, std::function<void()> deliver);
    void DeliverDue();
    void FinishInit(std::optional<AdsInitializationError> fail, Ref<Component> listener);
    void StartLoad(const std::string& placement, Ref<Component> listener);
    void Loaded(const std::string& placement, Ref<Component> listener,
                std::optional<AdsLoadError> fail);
    void ShowFailed(const std::string& placement, Ref<Component> listener, AdsShowError error,
                    std::string why);
    void AdvancePanel(double realSeconds);
    void Close(AdsShowCompletionState state);
    /// The first scripted step for `placement` (or for any), taken off the queue.
    template <class T>
    static std::optional<T> Pop(std::vector<T>& queue, const std::string& placement) {
        for (auto it = queue.begin(); it != queue.end(); ++it)
            if (it->placement == placement || it->placement == "*") {
                T s = *it;
                queue.erase(it);
                return s;
            }
        return std::nullopt;
    }
    /// Listeners are held as weak handles to the components implementing them.
    template <class L>
    static Ref<Component> Hold(L* listener) {
        auto* c = dynamic_cast<Component*>(listener);
        if (listener && !c) WarnNotAComponent();
        return c;
    }
    template <class L>
    static L* As(const Ref<Component>& r) {
        return dynamic_cast<L*>(r.Get());
    }
    static void WarnNotAComponent();

    AdServiceSettings settings_;
    AdScript script_;
    Init init_ = Init::None;
    bool testMode_ = true;
    std::vector<std::pair<std::string, Ref<Component>>> waitingLoads_;
    std::map<std::string, bool> loaded_;
    std::optional<Showing> showing_;
    std::deque<Report> reports_;
    double now_ = 0;
};

}  // namespace arena
