#pragma once
// How the local advertising service behaves, and how tests and scenarios script it.
//
// Settings come from assets/data/ads.json when it exists (every key optional):
//
//     {"initDelay": 0.2, "loadDelay": 0.5, "networkAvailable": false,
//      "placements": {"Rewarded_Android": {"length": 15, "skipAfter": 5}, ...}}
//
// A script queues outcomes that replace the next default ones, per placement ("*" for any),
// and is given as AdScript or as JSON of the same shape:
//
//     {"initialization": {"fail": "InternalError"},
//      "loads": [{"placement": "Rewarded_Android", "delay": 1, "fail": "NoFill"}],
//      "shows": [{"placement": "*", "outcome": "Skip", "at": 5},
//                {"placement": "*", "outcome": "Fail", "error": "VideoPlayerError"}]}

#include "engine/ads/AdsListeners.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace arena {

struct AdPlacementSettings {
    /// Seconds the advertisement runs before it counts as watched to the end, above 0.
    float length = 15;
    /// Seconds before the player may skip; negative: never.
    float skipAfter = 5;
};

struct AdServiceSettings {
    /// Real seconds from Initialize to its report.
    float initDelay = 0.2f;
    /// Real seconds from Load to its report.
    float loadDelay = 0.5f;
    /// Whether live (non-test) advertisements can be had. There is no ad network behind this
    /// service, so by default only test mode serves advertisements.
    bool networkAvailable = false;
    /// The placements there are; loading any other id fails.
    std::map<std::string, AdPlacementSettings> placements{
        {"Rewarded_Android", {15, 5}},
        {"Rewarded_iOS", {15, 5}},
        {"Interstitial_Android", {5, 3}},
        {"Interstitial_iOS", {5, 3}},
    };

    static AdServiceSettings FromJson(const Json& j);
};

/// What a scripted show does. Player: waits for the player (skip or watch to the end).
enum class AdShowOutcome { Player, Watch, Skip, Click, Fail };

template <>
struct EnumNames<AdShowOutcome> {
    static constexpr std::array<const char*, 5> names{"Player", "Watch", "Skip", "Click", "Fail"};
};

struct AdScript {
    struct Initialization {
        std::optional<AdsInitializationError> fail;
        float delay = -1;  ///< negative: the settings' delay
    };
    struct Load {
        std::string placement = "*";
        std::optional<AdsLoadError> fail;
        float delay = -1;
    };
    struct Show {
        std::string placement = "*";
        AdShowOutcome outcome = AdShowOutcome::Watch;
        /// Skip: seconds in (at least the placement's skipAfter); Click: seconds in, then the
        /// advertisement runs to the end.
        float at = 0;
        AdsShowError error = AdsShowError::VideoPlayerError;
    };
    std::optional<Initialization> initialization;
    std::vector<Load> loads;
    std::vector<Show> shows;

    static AdScript FromJson(const Json& j);
};

}  // namespace arena
