/*
 * Extends the run with what an upgrade needs: a tower that holds the abilities, a zone at the
 * player's spawn point, and a screen that the zone opens. BuildUpgradeLevel is the entry point. It
 * builds the base level, completes the player template before the run spawns from it, then makes
 * the tower, screen and zone in that order, because the zone points at the other two. The
 * activation path runs from the zone's OnActivation to the selector's InitUpgradeSelector. The
 * small accessors let a test read the resulting stock, texts, colours and visibility.
 */
#pragma once
// A level with an upgradable tower and the upgrade screen built in code: the run of
// RunTestContext, a player with a stock, a tower offering abilities, a zone beside it wired to
// the screen, and the screen's buttons with their texts and images.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"
#include "game/ai/CharacterTowerAI.h"
#include "game/characters/CharacterInventory.h"
#include "game/upgrades/CharacterAttackAbilities.h"
#include "game/upgrades/IncreasedDamageAbility.h"
#include "game/upgrades/UpgradeSelector.h"
#include "game/upgrades/UpgradeZone.h"
#include "game/weapons/CharacterWeapon.h"
#include "support/RunTestContext.h"

namespace arena::test {

class UpgradeTestContext : public RunTestContext {
protected:
    // The player layer goes on the player template and into the zone's mask, so both must use this
    // constant. The trigger layer goes on the zone object.
    static constexpr int kPlayerLayer = 8, kTriggerLayer = 15;
    static constexpr int kButtons = 4;

    game::Character* tower = nullptr;
    game::CharacterWeapon* towerWeapon = nullptr;
    game::CharacterAttackAbilities* towerAbilities = nullptr;
    game::UpgradeSelector* selector = nullptr;
    game::UpgradeZone* zone = nullptr;
    GameObject* prompt = nullptr;
    // Filled by MakeScreen in the same order as the selector's upgradeButtons, so an index means
    // the same button in both.
    std::vector<game::UpgradeButtonAbility*> buttons;

    /// A damage ability whose level i costs costs[i-1].
    static std::shared_ptr<game::AbilityBase> Damage(std::vector<int> costs,
                                                     const std::string& title = "火力") {
        auto a = std::make_shared<game::IncreasedDamageAbility>();
        a->title = title;
        a->description = "傷害提升，需要 {0} 個";
        a->icon = AssetRef{"icons", "whatshot"};
        a->backgroundColor = {0.9f, 0.4f, 0.2f, 0.3f};
        // Levels count from 1 while costs counts from 0. Costs {2, 5} give the entries {1, 2, 1}
        // and {2, 5, 1}, so level 2 costs 5. An empty list gives an ability with no levels.
        for (std::size_t i = 0; i < costs.size(); ++i)
            a->abilityLevel.push_back({int(i) + 1, costs[i], 1});
        return a;
    }

    /// The level, with the tower offering `abilities` and the player carrying `stock`; the run
    /// has started and the player stands in the zone.
    void BuildUpgradeLevel(std::vector<std::shared_ptr<game::AbilityBase>> abilities, int stock,
                           bool inventory = true) {
        // Comes first because it creates playerTemplate, spawnPoint and gui, which the steps below
        // use.
        BuildLevel();
        // Without an inventory the stock argument has no effect, and stock() has no component from
        // here to find.
        if (inventory) {
            auto* inv = playerTemplate->AddComponent<game::CharacterInventory>();
            inv->initiaStock = stock;
            inv->maximunStock = 99;
        }
        playerTemplate->layer = kPlayerLayer;
        playerTemplate->AddComponent<CharacterController>()->center = {0, 1, 0};
        MakeTower(std::move(abilities));
        MakeScreen();
        MakeZone();
        // The first frame starts the run, so changes to the player template have to be made above
        // this line.
        Step();
        // At 1/300 second a frame, this runs about 15 frames.
        RunFor(0.05);  // a physics step: the player is inside
    }
    game::CharacterInventory* stock() const {
        return player()->GetComponent<game::CharacterInventory>();
    }
    // The index is not checked. It must be from 0 to kButtons - 1, and the screen must have been
    // built.
    game::UpgradeButtonAbility& Button(int i) const { return *buttons[std::size_t(i)]; }
    static const std::string& TextOf(const Ref<Text>& t) { return t->text; }
    // Reads the Image on the button's own object, not the separate backgroundImage child.
    static Color ColorOf(game::UpgradeButtonAbility& b) {
        return b.touchButton->GetComponent<Image>()->color;
    }
    bool ScreenShown() const { return gui->UpgradeScreen->activeSelf(); }

private:
    void MakeTower(std::vector<std::shared_ptr<game::AbilityBase>> abilities) {
        GameObject* g = world->CreateStaged("GuardTower");
        // Six units along z from the spawn point at (3, 0, 4), which puts the tower outside the
        // zone.
        g->transform().SetPosition({3, 0, 10});
        tower = g->AddComponent<game::Character>();
        tower->characterType = game::CharacterTypes::AI;
        towerWeapon = g->AddComponent<game::CharacterWeapon>();
        // The AI is disabled before Awaken, so the tower does not start with it running.
        g->AddComponent<game::CharacterTowerAI>()->SetEnabled(false);
        towerAbilities = g->AddComponent<game::CharacterAttackAbilities>();
        towerAbilities->abillityList = std::move(abilities);
        world->Awaken(*g);
    }
    void MakeScreen() {
        GameObject* panel = world->CreateStaged("UpgradeScreen");
        selector = panel->AddComponent<game::UpgradeSelector>();
        selector->selectedColor = {0.3f, 0.6f, 1, 1};
        selector->disableColor = {0.2f, 0.2f, 0.2f, 1};
        for (int i = 0; i < kButtons; ++i) buttons.push_back(MakeButton(panel, i));
        // The buttons are complete by now, with their texts and images, before the selector refers
        // to them.
        for (auto* b : buttons) selector->upgradeButtons.emplace_back(b);
        GameObject* submit = world->CreateStaged("Submit", &panel->transform());
        submit->AddComponent<Image>();
        // The full name is needed because this class has a method called Button, which hides the
        // widget type here.
        selector->submitButton = submit->AddComponent<::arena::Button>();
        GameObject* cancel = world->CreateStaged("Cancel", &panel->transform());
        cancel->AddComponent<Image>();
        selector->cancelButton = cancel->AddComponent<::arena::Button>();
        // Hidden before Awaken, so ScreenShown() is false until something activates the panel.
        panel->SetActive(false);
        world->Awaken(*panel);
        gui->UpgradeScreen = panel;
    }
    game::UpgradeButtonAbility* MakeButton(GameObject* panel, int i) {
        GameObject* g = world->CreateStaged("Ability" + std::to_string(i), &panel->transform());
        g->AddComponent<Image>();
        auto* b = g->AddComponent<game::UpgradeButtonAbility>();
        b->touchButton = g->AddComponent<::arena::Button>();
        // Creates a staged child of this button's object. Awakening the panel later covers these
        // parts as well.
        auto part = [&](const char* name) { return world->CreateStaged(name, &g->transform()); };
        b->backgroundImage = part("Background")->AddComponent<Image>();
        b->iconImage = part("Icon")->AddComponent<Image>();
        b->levelText = part("Level")->AddComponent<Text>();
        b->titleText = part("Title")->AddComponent<Text>();
        b->descriptionText = part("Description")->AddComponent<Text>();
        return b;
    }
    void MakeZone() {
        GameObject* g = world->CreateStaged("UpgradeZone");
        g->layer = kTriggerLayer;
        // Sits on the spawn point, so the player is within the 4 by 4 footprint from the start and
        // does not have to walk in.
        g->transform().SetPosition(spawnPoint->transform().position());
        auto* box = g->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {4, 3, 4};
        zone = g->AddComponent<game::UpgradeZone>();
        zone->targetCharacter = tower;
        // The mask holds the player's layer alone.
        zone->intevateLayer = LayerMask::Of({kPlayerLayer});
        prompt = Make("Prompt");
        zone->promptObject = prompt;
        // Needs the selector from MakeScreen, and is bound before Awaken so that the zone's first
        // activation already reaches it.
        zone->OnActivation.AddListener(selector, &game::UpgradeSelector::InitUpgradeSelector);
        world->Awaken(*g);
    }
};

}  // namespace arena::test
