/*
 * Links the run's components to the rest of the game in two ways. RegisterRunTypes enters the
 * types in the registry by name, and LevelRun answers questions about the current run through the
 * RunLink interface. LevelRun keeps no state: it looks the managers up on each call and yields
 * null, 0 or no action when one is absent.
 */
#include "game/run/RegisterRunTypes.h"

#include "game/characters/RunLink.h"

#include "game/run/AdsInitializer.h"
#include "game/run/BossManager.h"
#include "game/run/CharacterPause.h"
#include "game/run/CountDown.h"
#include "game/run/DeathRecap.h"
#include "game/run/DefaultWeapon.h"
#include "game/run/DontDestroyOnLoad.h"
#include "game/run/GUIManager.h"
#include "game/run/GameManager.h"
#include "game/run/InterstitialAdsButton.h"
#include "game/run/LevelManager.h"
#include "game/run/NewLevelManager.h"
#include "game/run/Pause.h"
#include "game/run/Revival.h"
#include "game/run/RewardedAdsButton.h"
#include "game/run/RunReadout.h"
#include "game/run/RunTally.h"
#include "game/run/SceneManager1.h"
#include "game/run/Settlement.h"
#include "game/run/TimeController.h"
#include "game/run/WeaponRange.h"

namespace arena::game {
namespace {

/// The run as the rooms below see it, read from the managers of the level scene.
class LevelRun final : public RunLink {
public:
    // Ask again after a revival: Revival::Continue puts a new figure into playerCharacter, so a
    // pointer kept from before is no longer the player.
    Character* Player() const override {
        LevelManager* level = LevelManager::Instance.Get();
        return level ? level->playerCharacter.Get() : nullptr;
    }
    PlayerHUD* HUD() const override { return GUIManager::Instance.Get(); }
    GameObject* Handgun() const override {
        LevelManager* level = LevelManager::Instance.Get();
        return level ? level->Handgun.Get() : nullptr;
    }
    float Clock() const override {
        GameManager* game = GameManager::Instance.Get();
        return game ? game->time : 0;
    }
    void Pause() const override {
        if (GameManager* game = GameManager::Instance.Get()) game->Pause();
    }
    // Taken from the GUIManager's own reference, not from BuffManager::Instance, so it is null
    // without a GUIManager.
    BuffManager* Buffs() const override {
        GUIManager* gui = GUIManager::Instance.Get();
        return gui ? gui->buffManager.Get() : nullptr;
    }
    void SetUpgradeScreen(bool state) const override {
        if (GUIManager* screens = GUIManager::Instance.Get()) screens->SetUpgradeScreen(state);
    }
};

// Has static lifetime, so the link plugged in below stays valid while the game runs.
const LevelRun levelRun;

}  // namespace

void RegisterRunTypes(TypeRegistry& r) {
    RunLink::Plug(levelRun);
    // The second argument is a function, so the instance is looked up when asked for and not now,
    // when no scene need exist.
    r.Register<GameManager>("GameManager", [] { return GameManager::Instance.Get(); });
    r.Register<GUIManager>("GUIManager", [] { return GUIManager::Instance.Get(); });
    r.Register<LevelManager>("LevelManager", [] { return LevelManager::Instance.Get(); });
    r.Register<BossManager>("BossManager");
    // Has no lookup of its own: it inherits Initialization, so in a tower stage
    // LevelManager::Instance holds it.
    r.Register<NewLevelManager>("NewLevelManager");
    r.Register<SceneManager1>("SceneManager1", [] { return SceneManager1::ins.Get(); });
    r.Register<Pause>("Pause");
    r.Register<CharacterPause>("CharacterPause");
    r.Register<TimeController>("TimeController");
    r.Register<DontDestroyOnLoad>("DontDestroyOnLoad");
    r.Register<Revival>("Revival");
    r.Register<AdsInitializer>("AdsInitializer");
    r.Register<RewardedAdsButton>("RewardedAdsButton");
    r.Register<InterstitialAdsButton>("InterstitialAdsButton");
    r.Register<RunReadout>("RunReadout");
    r.Register<RunTally>("RunTally", [] { return RunTally::Instance.Get(); });
    r.Register<DeathRecap>("DeathRecap");
    r.Register<CountDown>("CountDown");
    r.Register<Settlement>("Settlement");
    r.Register<DefaultWeapon>("DefaultWeapon");
    r.Register<WeaponRange>("WeaponRange");
}

}  // namespace arena::game
