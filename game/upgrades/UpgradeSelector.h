#pragma once
// UpgradeSelector: the upgrade screen. Filled afresh each time a zone opens it, for the zone's
// target and priced for the buyer: one button per offered ability, in the target's order, the
// first one the buyer can pay selected. Submit buys one level of the selected ability with the
// buyer's stock; cancel only closes. Either way the game resumes.
//
// Submit buys only what the screen offers: with nothing selected, or a price the buyer cannot
// pay (the stock changed, or a click reached a button that should not be clickable), it only
// closes; the stock never goes negative here.

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "game/abilities/AbilityBase.h"
#include "game/characters/Character.h"
#include "game/upgrades/CharacterAttackAbilities.h"
#include "game/upgrades/UpgradeButtonAbility.h"

#include <map>
#include <memory>
#include <vector>

namespace arena::game {

/// The upgrade screen: ability buttons, selection, prices and the purchase.
class UpgradeSelector : public Component {
public:
    /// Buys the selected level.
    Ref<Button> submitButton;
    /// Closes the screen without buying.
    Ref<Button> cancelButton;
    /// The ability buttons, in screen order; at least as many as a target offers.
    std::vector<Ref<UpgradeButtonAbility>> upgradeButtons;
    /// Button colour of a buyable ability that is not selected.
    Color normalColor{1, 1, 1, 1};
    /// Button colour of the selected ability.
    Color selectedColor{0.5f, 0.5f, 0.5f, 1};
    /// Button colour of an ability that cannot be bought.
    Color disableColor{0.5f, 0.5f, 0.5f, 1};
    /// The abilities of the figure being upgraded.
    Ref<CharacterAttackAbilities> _targetCharacterAbilities;
    /// The buyer, whose stock pays.
    Ref<Character> _user;
    /// What submit buys; none when the buyer can pay nothing.
    std::shared_ptr<AbilityBase> selectedAbility;
    /// The ability selected before the last change.
    std::shared_ptr<AbilityBase> previousSelectedAbility;
    /// Which button shows which ability.
    std::map<std::shared_ptr<AbilityBase>, Ref<UpgradeButtonAbility>> buttonDetails;

    /// The price text's colour when the buyer's stock is too small.
    static constexpr const char* kShortOpen = "<color=#E5321B>";
    static constexpr const char* kShortClose = "</color>";

    template <class V>
    void Reflect(V& v) {
        v.Field("submitButton", submitButton);
        v.Field("cancelButton", cancelButton);
        v.Field("upgradeButtons", upgradeButtons);
        v.Field("normalColor", normalColor);
        v.Field("selectedColor", selectedColor);
        v.Field("disableColor", disableColor);
        v.State("_targetCharacterAbilities", _targetCharacterAbilities);
        v.State("_user", _user);
        v.State("selectedAbility", selectedAbility);
        v.State("previousSelectedAbility", previousSelectedAbility);
        v.State("buttonDetails", buttonDetails);
        v.Op("InitUpgradeSelector", &UpgradeSelector::InitUpgradeSelector);
        v.Op("SelectAbility", &UpgradeSelector::SelectAbility);
        v.Op("Submit", &UpgradeSelector::Submit);
        v.Op("Cancel", &UpgradeSelector::Cancel);
        v.Op("HasEnoughStock", &UpgradeSelector::HasEnoughStock);
    }

    void OnEnable() override;
    void OnDisable() override;

    /// Fills the screen for `target`, priced for `user`.
    void InitUpgradeSelector(Character* target, Character* user);
    /// Moves the selection to `ability`.
    void SelectAbility(std::shared_ptr<AbilityBase> ability);
    /// Pays and buys one level of the selected ability, then closes the screen.
    void Submit();
    /// Closes the screen.
    void Cancel();
    /// Whether `character` can pay the next level of `ability` of the target.
    bool HasEnoughStock(Character* character, std::shared_ptr<AbilityBase> ability);

    void InitButton();
    void InitDefaultSelectd();
    void SetUpgradeButton(UpgradeButtonAbility* button, std::shared_ptr<AbilityBase> ability,
                          int currentLevel);

private:
    UpgradeButtonAbility* ButtonOf(const std::shared_ptr<AbilityBase>& ability) const;
    void ShowPrice(UpgradeButtonAbility& button, const std::shared_ptr<AbilityBase>& ability,
                   int level);
    int LevelOf(const std::shared_ptr<AbilityBase>& ability);
};

}  // namespace arena::game
