#pragma once
// One run of the balancing lab: the autoplay pilot plays a level headless on the fixed frame
// time of the autoplay, to the results screen or a time cap, and the run's tally becomes a
// RunRecord. The same options give the same record.

#include "app/sim/RunRecord.h"

#include <cstdint>
#include <optional>
#include <string>

namespace arena::app {

struct LabRunOptions {
    std::string scene = "LevelScene_Phone";
    /// Catalogue name of the starting weapon; empty: the scene's choice.
    std::string weapon;
    std::uint64_t seed = 1;
    /// Simulated seconds after which the run is stopped; without, the autoplay's safety cap.
    std::optional<double> seconds;
    bool buysUpgrades = true;
};

/// Plays the run; throws ContentError when the scene or weapon cannot be loaded.
RunRecord PlayLabRun(const LabRunOptions& options);

}  // namespace arena::app
