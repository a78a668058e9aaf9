#include "game/run/RegisterRunTypes.h"

#include "game/run/BossManager.h"
#include "game/run/CharacterPause.h"
#include "game/run/CountDown.h"
#include "game/run/DefaultWeapon.h"
#include "game/run/DontDestroyOnLoad.h"
#include "game/run/GUIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LevelManager.h"
#include "game/run/NewLevelManager.h"
#include "game/run/Pause.h"
#include "game/run/Revival.h"
#include "game/run/SceneManager1.h"
#include "game/run/Settlement.h"
#include "game/run/TimeController.h"
#include "game/run/UIManager.h"
#include "game/run/UIProgressBar.h"

namespace arena::game {

void RegisterRunTypes(TypeRegistry& r) {
    r.Register<GameManager>("GameManager", [] { return GameManager::Instance.get().Get(); });
    r.Register<GUIManager>("GUIManager", [] { return GUIManager::Instance.get().Get(); });
    r.Register<UIManager>("UIManager", [] { return UIManager::uIManager.get().Get(); });
    r.Register<LevelManager>("LevelManager", [] { return LevelManager::Instance.get().Get(); });
    r.Register<BossManager>("BossManager");
    r.Register<NewLevelManager>("NewLevelManager");
    r.Register<SceneManager1>("SceneManager1", [] { return SceneManager1::ins.get().Get(); });
    r.Register<Pause>("Pause");
    r.Register<CharacterPause>("CharacterPause");
    r.Register<TimeController>("TimeController");
    r.Register<DontDestroyOnLoad>("DontDestroyOnLoad");
    r.Register<Revival>("Revival");
    r.Register<CountDown>("CountDown");
    r.Register<Settlement>("Settlement");
    r.Register<UIProgressBar>("UIProgressBar");
    r.Register<DefaultWeapon>("DefaultWeapon");
}

}  // namespace arena::game
