#pragma once
// NewLevelManager: the level manager of a tower stage. It does not react to the player's death;
// it listens to the towers instead, and destroying the last tower ends the run on the results
// screen.

#include "game/run/LevelManager.h"

namespace arena::game {

/// LevelManager whose run ends when every tower of towerList is destroyed.
class NewLevelManager : public LevelManager {
public:
    template <class V>
    void Reflect(V& v) {
        LevelManager::Reflect(v);
        v.Op("TowerDeathEvent", &NewLevelManager::TowerDeathEvent);
    }

    void SetupSetllementEvent() override;
    /// A tower died: its brain stops, it leaves towerList, and the last one ends the run.
    virtual void TowerDeathEvent(Character* character);
};

}  // namespace arena::game
