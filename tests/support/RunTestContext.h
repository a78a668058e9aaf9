/*
 * Wires a whole run by hand, so that a test can step it and look at each part through the pointers
 * kept here. BuildLevel calls the private makers in a fixed order, because later ones read what
 * earlier ones stored: the screens take the health bar and buff manager from the HUD, and the
 * level takes the player and weapon templates. Set heartHealth before BuildLevel, since it is read
 * while the player template is made. The player in play is a different object from playerTemplate
 * and is reached through the level once the run has started.
 */
#pragma once
// A level built in code for the run-flow tests: the managers, a HUD with the health bar and icon,
// the revival and results panels, a follow camera, a buff manager, a player template with its
// holders and effects, and a weapon template. The run starts on the first Step().

#include "game/ai/FollowTarget.h"
#include "game/characters/Character.h"
#include "game/health/CharacterHealth.h"
#include "game/health/CharacterHeartHealth.h"
#include "game/hud/UIManager.h"
#include "game/hud/UIProgressBar.h"
#include "game/pickups/BuffManager.h"
#include "game/record/ModelPartChange.h"
#include "game/record/PlayerStats.h"
#include "game/run/CharacterPause.h"
#include "game/run/GUIManager.h"
#include "game/run/GameManager.h"
#include "game/run/LevelManager.h"
#include "game/run/Revival.h"
#include "game/run/Settlement.h"
#include "support/InputTestContext.h"

#include <memory>

namespace arena::test {

/// A record store in memory that counts its saves.
class CountingStore final : public game::ILoadSave {
public:
    // The store borrows the counter and does not own it, so the int has to outlive the store.
    explicit CountingStore(int* saves) : saves_(saves) {}
    // Reports that nothing is stored, even after a Save.
    std::optional<game::PlayerData> Load() override { return std::nullopt; }
    // The record itself is dropped. Only the counter moves, and success is reported each time.
    bool Save(const game::PlayerData&) override {
        ++*saves_;
        return true;
    }

private:
    int* saves_;
};

class RunTestContext : public InputTestContext {
protected:
    /// The player template carries heart health (blink, dissolve) instead of plain health.
    bool heartHealth = false;
    // Raised by the CountingStore, which holds this field's address. A test can compare it before
    // and after an action to see how many saves the action caused.
    int saves = 0;
    game::PlayerStats* stats = nullptr;
    game::GameManager* gameManager = nullptr;
    game::GUIManager* gui = nullptr;
    game::LevelManager* level = nullptr;
    game::UIManager* hud = nullptr;
    game::BuffManager* buffs = nullptr;
    game::Revival* revival = nullptr;
    game::Settlement* settlement = nullptr;
    game::FollowTarget* follow = nullptr;
    game::UIProgressBar* healthBar = nullptr;
    // Changes made to this template between BuildLevel and the first Step() show up on the spawned
    // player, which is how a derived context adds components to it.
    GameObject* playerTemplate = nullptr;
    GameObject* weaponTemplate = nullptr;
    GameObject* spawnPoint = nullptr;

    /// Builds the level; `chooseWeapon` stands for the menu's weapon choice.
    void BuildLevel(bool chooseWeapon = true) {
        MakeRecordOwner();
        MakeTemplates();
        MakeHud();
        MakeScreens();
        spawnPoint = Make("Spawn");
        spawnPoint->transform().SetPosition({3, 0, 4});
        GameObject* levelObject = Make("Level");
        level = levelObject->AddComponent<game::LevelManager>();
        level->playerPrefab = Ref<game::Character>(playerTemplate->GetComponent<game::Character>());
        level->playerSpawnPoint = spawnPoint;
        // RealWeapon is a static, outside the world. With chooseWeapon false it keeps the value it
        // already had.
        if (chooseWeapon) game::ModelPartChange::RealWeapon = weaponTemplate;
        // Made last, when the record owner, HUD, screens and level are all in place.
        gameManager = Make("Game")->AddComponent<game::GameManager>();
    }

    // Reads the level's current character on each call, so the result follows the level if that
    // character changes.
    game::Character* player() const { return level->playerCharacter.Get(); }
    // Needs a spawned player, because the pointer from player() is used at once. With heartHealth
    // set, the result is the CharacterHeartHealth seen through its base type.
    game::CharacterHealth* playerHealth() const {
        return player()->GetComponent<game::CharacterHealth>();
    }

    // Spends two frames: the key is down during the first and up during the second. It is
    // therefore released on return, and a second call is a new press.
    void PressKey(KeyCode key) {
        input.SetKey(key, true);
        Step();
        input.SetKey(key, false);
        Step();
    }

private:
    void MakeRecordOwner() {
        stats = Make("Stats")->AddComponent<game::PlayerStats>();
        stats->SetStore(std::make_unique<CountingStore>(&saves));
    }

    // Leaves the child staged. The caller finishes the whole tree with MakeTemplate or Awaken on
    // its root.
    GameObject* Child(GameObject* parent, const char* name, bool active = true) {
        GameObject* g = world->CreateStaged(name, &parent->transform());
        g->SetActive(active);
        return g;
    }

    void MakeTemplates() {
        weaponTemplate = world->CreateStaged("Handgun");
        world->MakeTemplate(*weaponTemplate);
        GameObject* p = world->CreateStaged("Player_Character_New_People");
        auto* c = p->AddComponent<game::Character>();
        // Both choices are held through the base type, so the barrier, effect and sprite wiring
        // below serves either kind of health.
        game::CharacterHealth* h = heartHealth ? p->AddComponent<game::CharacterHeartHealth>()
                                               : p->AddComponent<game::CharacterHealth>();
        p->AddComponent<game::CharacterPause>();
        c->weapon_position = Child(p, "WeaponAttach");
        Child(c->weapon_position.Get(), "StarterGun");
        c->ClonePosition = Child(p, "ClonePosition");
        c->AttackEffect = Child(p, "AttackEffect", false);
        h->Barrier = Child(p, "Barrier", false);
        h->HealthEffect = Child(p, "HealthEffect", false);
        h->HighBG = AssetRef{"sprites", "HighBG"};
        h->High = AssetRef{"sprites", "High"};
        h->HelfBG = AssetRef{"sprites", "HelfBG"};
        h->Helf = AssetRef{"sprites", "Helf"};
        h->LowBG = AssetRef{"sprites", "LowBG"};
        h->Low = AssetRef{"sprites", "Low"};
        // Comes after the children and references are set, so the template is complete when it is
        // registered.
        world->MakeTemplate(*p);
        playerTemplate = p;
    }

    // Has to run before MakeScreens, which passes healthBar and buffs on to the GUI manager.
    void MakeHud() {
        GameObject* hudObject = Make("HUD");
        hud = hudObject->AddComponent<game::UIManager>();
        hud->HealthBG = Make("HealthBG", &hudObject->transform())->AddComponent<Image>();
        hud->Health = Make("Health", &hudObject->transform())->AddComponent<Image>();
        GameObject* camera = Make("Main Camera");
        follow = camera->AddComponent<game::FollowTarget>();
        hud->MainCamera = camera;
        GameObject* bar = Make("HealthBar", &hudObject->transform());
        healthBar = bar->AddComponent<game::UIProgressBar>();
        healthBar->textValue = Make("Value", &bar->transform())->AddComponent<Text>();
        healthBar->imageProgress = Make("Fill", &bar->transform())->AddComponent<Image>();
        buffs = Make("Buffs", &hudObject->transform())->AddComponent<game::BuffManager>();
        // Loops over the addresses of the three fields, so that the assignment fills the buff
        // manager's own references and not copies. Each icon starts hidden.
        for (auto* icon : {&buffs->Buff1, &buffs->Buff2, &buffs->Buff3}) {
            *icon = Make("BuffIcon", &buffs->transform());
            (*icon)->SetActive(false);
        }
    }

    void MakeScreens() {
        GameObject* guiObject = Make("GUI");
        gui = guiObject->AddComponent<game::GUIManager>();
        gui->healthBar = healthBar;
        gui->buffManager = buffs;
        GameObject* revivalPanel = world->CreateStaged("Revival");
        revival = revivalPanel->AddComponent<game::Revival>();
        revival->Number = Child(revivalPanel, "Number")->AddComponent<Text>();
        // Switched off before Awaken, so the panel enters the world hidden with its text already
        // wired. The results panel below follows the same order.
        revivalPanel->SetActive(false);
        world->Awaken(*revivalPanel);
        GameObject* resultsPanel = world->CreateStaged("Results");
        settlement = resultsPanel->AddComponent<game::Settlement>();
        settlement->textTime = Child(resultsPanel, "Time")->AddComponent<Text>();
        settlement->textEnemy = Child(resultsPanel, "Enemy")->AddComponent<Text>();
        settlement->textMoney = Child(resultsPanel, "Money")->AddComponent<Text>();
        resultsPanel->SetActive(false);
        world->Awaken(*resultsPanel);
        gui->RevivalScreen = revivalPanel;
        gui->SettlementScreen = resultsPanel;
    }
};

}  // namespace arena::test
