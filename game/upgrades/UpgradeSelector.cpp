/*
 * Runs the upgrade screen for one target figure and one buyer. InitUpgradeSelector stores both,
 * InitButton maps abilities to buttons, and InitDefaultSelectd then prices them and selects the
 * first affordable one. A click arrives in SelectAbility, which only moves the selection. Submit
 * checks the stock again, takes the price and raises the level; both it and Cancel then switch the
 * screen off through RunLink.
 */
#include "game/upgrades/UpgradeSelector.h"

#include "engine/ui/UiSystem.h"
#include "game/characters/CharacterInventory.h"
#include "game/characters/RunLink.h"

#include <string>

namespace arena::game {

void UpgradeSelector::OnEnable() {
    if (submitButton) submitButton->onClick.AddListener(this, &UpgradeSelector::Submit);
    if (cancelButton) cancelButton->onClick.AddListener(this, &UpgradeSelector::Cancel);
}

void UpgradeSelector::OnDisable() {
    if (submitButton) submitButton->onClick.RemoveListener(this, &UpgradeSelector::Submit);
    if (cancelButton) cancelButton->onClick.RemoveListener(this, &UpgradeSelector::Cancel);
}

void UpgradeSelector::InitUpgradeSelector(Character* target, Character* user) {
    auto* abilities = target ? target->GetComponent<CharacterAttackAbilities>() : nullptr;
    if (!abilities) return;  // the screen keeps what it showed before
    _targetCharacterAbilities = abilities;
    _user = user;
    InitButton();
    InitDefaultSelectd();
}

int UpgradeSelector::LevelOf(const std::shared_ptr<AbilityBase>& ability) {
    CharacterAttackAbilities* abilities = _targetCharacterAbilities.Get();
    return abilities ? abilities->GetAbilityLevel(ability) : -1;
}

UpgradeButtonAbility* UpgradeSelector::ButtonOf(const std::shared_ptr<AbilityBase>& ability) const {
    auto it = buttonDetails.find(ability);
    return it == buttonDetails.end() ? nullptr : it->second.Get();
}

// Needs the target set by InitUpgradeSelector, as it is used without a test.
void UpgradeSelector::InitButton() {
    buttonDetails.clear();
    const auto& list = _targetCharacterAbilities->abillityList;
    // Stops at the shorter list: with 4 abilities and 3 buttons, the fourth ability gets no map
    // entry.
    for (std::size_t i = 0; i < upgradeButtons.size() && i < list.size(); ++i) {
        buttonDetails[list[i]] = upgradeButtons[i];
        SetUpgradeButton(upgradeButtons[i].Get(), list[i], LevelOf(list[i]));
    }
}

void UpgradeSelector::SetUpgradeButton(UpgradeButtonAbility* button,
                                       std::shared_ptr<AbilityBase> ability, int currentLevel) {
    if (!button || !ability) return;
    const bool next = ability->HasNextLevel(currentLevel);
    // From level 1 the button reads "LV. 2" if there is a next level. The price stays empty here
    // because InitDefaultSelectd writes the description again.
    button->Initializetion(this, ability, next ? std::to_string(currentLevel + 1) : "MAX", "",
                           next);
}

void UpgradeSelector::InitDefaultSelectd() {
    // ShowPrice takes null to mean that nothing is selected yet, so a leftover selection would
    // stop the new one.
    selectedAbility = nullptr;
    for (const auto& ability : _targetCharacterAbilities->abillityList) {
        UpgradeButtonAbility* button = ButtonOf(ability);
        if (!button) continue;  // more abilities than buttons: the rest are not offered
        const int level = LevelOf(ability);
        if (!ability->HasNextLevel(level)) {
            button->SetDescription("", "");
            button->SetButtonColor(disableColor);
        } else if (!HasEnoughStock(_user.Get(), ability)) {
            // The wrapping is added before the placeholder is filled, so a "{0}" in the
            // description still becomes the price.
            button->SetDescription(kShortOpen + ability->description + kShortClose,
                                   std::to_string(ability->GetLevelCost(level + 1)));
            button->SetButtonColor(disableColor);
            // Needed because SetUpgradeButton made the button clickable on the strength of a next
            // level alone.
            button->SetInteractable(false);
        } else {
            ShowPrice(*button, ability, level);
        }
    }
    if (submitButton) submitButton->SetInteractable(selectedAbility != nullptr);
}

void UpgradeSelector::ShowPrice(UpgradeButtonAbility& button,
                                const std::shared_ptr<AbilityBase>& ability, int level) {
    button.SetDescription(ability->description, std::to_string(ability->GetLevelCost(level + 1)));
    button.SetButtonColor(normalColor);
    // Just the first affordable ability gets past this. With a stock of 25 and prices of 30, 20
    // and 10, the second is selected and the third keeps the normal colour.
    if (selectedAbility) return;
    button.SetButtonColor(selectedColor);
    selectedAbility = previousSelectedAbility = ability;
    // Keyboard and controller start on the pre-selected button.
    if (button.touchButton)
        UiSystem::Of(World::Current()).SetSelected(&button.touchButton->gameObject());
}

bool UpgradeSelector::HasEnoughStock(Character* character, std::shared_ptr<AbilityBase> ability) {
    auto* stock = character ? character->GetComponent<CharacterInventory>() : nullptr;
    if (!stock || !ability) return false;
    const int level = LevelOf(ability);
    if (!ability->HasNextLevel(level)) return false;
    return stock->GetStock() >= ability->GetLevelCost(level + 1);
}

void UpgradeSelector::SelectAbility(std::shared_ptr<AbilityBase> ability) {
    // A repeated click would otherwise overwrite previousSelectedAbility with the current one.
    if (ability == selectedAbility) return;
    previousSelectedAbility = selectedAbility;
    if (UpgradeButtonAbility* old = ButtonOf(selectedAbility)) old->SetButtonColor(normalColor);
    selectedAbility = ability;
    if (UpgradeButtonAbility* now = ButtonOf(selectedAbility)) now->SetButtonColor(selectedColor);
}

void UpgradeSelector::Submit() {
    Character* user = _user.Get();
    // HasEnoughStock is true only if the user has an inventory, so the lookup below needs no null
    // test.
    if (selectedAbility && _targetCharacterAbilities && HasEnoughStock(user, selectedAbility)) {
        // Read before the upgrade: at level 1 this is the cost of level 2, but after
        // UpgradeAbilityLevel it would be that of level 3.
        const int price = selectedAbility->GetLevelCost(LevelOf(selectedAbility) + 1);
        user->GetComponent<CharacterInventory>()->SubtractionStock(price);
        _targetCharacterAbilities->UpgradeAbilityLevel(selectedAbility);
    }
    // Reached even when nothing was bought.
    RunLink::Current().SetUpgradeScreen(false);
}

void UpgradeSelector::Cancel() {
    RunLink::Current().SetUpgradeScreen(false);
}

}  // namespace arena::game
