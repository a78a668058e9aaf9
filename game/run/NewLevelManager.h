#pragma once
// NewLevelManager: the level manager of a tower stage. It listens to the towers, and destroying
// the last tower ends the run on the results screen. A tower stage offers no revival: the
// player's death ends the run on the results screen at once, where a stage that ignored it
// would stand still for good with the player switched off.

#include "game/run/LevelManager.h"

namespace arena::game {

class CharacterHealth;

/// LevelManager whose run ends when every tower of towerList is destroyed.
class NewLevelManager : public LevelManager {
public:
    template <class V>
    void Reflect(V& v) {
        LevelManager::Reflect(v);
        v.Op("TowerDeathEvent", &NewLevelManager::TowerDeathEvent);
        v.Op("StagePlayerDeathEvent", &NewLevelManager::StagePlayerDeathEvent);
    }

    void SetupSetllementEvent() override;
    /// A tower died: its brain stops, it leaves towerList, and the last one ends the run.
    virtual void TowerDeathEvent(Character* character);
    /// The player died in the stage: the run ends on the results screen.
    void StagePlayerDeathEvent(Character* character);

private:
    CharacterHealth* PlayerHealth() const;
};

}  // namespace arena::game
