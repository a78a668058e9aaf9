/*
 * Steps an autoplay session frame by frame until the results screen shows or the frames run out,
 * then gathers the tally, the run clock and the upgrade levels into one RunRecord. The gathering
 * happens while the session is still alive, because the upgrades are counted in its world.
 */
#include "app/sim/LabRun.h"

#include "app/autoplay/AutoplayRun.h"
#include "game/run/GameManager.h"
#include "game/run/RunTally.h"
#include "game/upgrades/CharacterAttackAbilities.h"

#include <cmath>

namespace arena::app {
namespace {

/// Levels bought of every upgradable ability in the world.
int UpgradesBought(World& world) {
    int levels = 0;
    for (auto* abilities : world.FindComponents<game::CharacterAttackAbilities>())
        for (const auto& [ability, level] : abilities->abilitiesLevels) levels += level;
    return levels;
}

}  // namespace

RunRecord PlayLabRun(const LabRunOptions& o) {
    AutoplaySession session(o.scene, o.seed, o.weapon, false, o.buysUpgrades);
    const AutoplayOptions autoplay;
    const double dt = 1.0 / autoplay.fps;
    // The cap becomes a whole number of frames: 90 s at 60 frames a second would be 5400.
    const long frames = std::lround((o.seconds ? *o.seconds : autoplay.safetyCap) * autoplay.fps);
    std::string weapon = o.weapon;
    bool results = false;
    for (long f = 1; f <= frames && !results; ++f) {
        session.Frame(dt);
        // With no weapon asked for, the first name found in hand is kept; later frames do not
        // replace it.
        if (weapon.empty()) weapon = HeldWeaponName();
        results = AutoplaySession::ResultsShown() != nullptr;
    }
    const game::RunTally* tally = game::RunTally::Instance.Get();
    RunRecord record = tally ? RunRecord::FromTally(*tally) : RunRecord{};
    record.seed = o.seed;
    record.scene = o.scene;
    record.weapon = weapon;
    record.reachedResults = results;
    const game::GameManager* run = game::GameManager::Instance.Get();
    record.survival = run ? run->time : 0;
    record.upgrades = UpgradesBought(session.world());
    return record;
}

}  // namespace arena::app
