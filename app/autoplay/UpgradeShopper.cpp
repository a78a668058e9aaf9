/*
 * Decides where the pilot goes to buy an upgrade and which button it clicks next, without keeping
 * any progress of its own. Each answer is worked out afresh from the view or the open screen, so
 * the caller asks again after every step. The errand and the click both rest on the same search
 * for the cheapest payable level, which keeps the pilot from walking to a zone where that search
 * finds nothing.
 */
#include "app/autoplay/UpgradeShopper.h"

#include "game/characters/CharacterInventory.h"
#include "game/upgrades/UpgradeSelector.h"
#include "game/upgrades/UpgradeZone.h"

namespace arena::app {
namespace {

/// What the next level of `ability` costs the buyer, if the figure has one left.
std::optional<int> NextPrice(game::CharacterAttackAbilities& abilities,
                             const std::shared_ptr<game::AbilityBase>& ability) {
    // A negative level means there is nothing to price. At level 2 the question is whether level 2
    // has a successor, and the cost returned is that of level 3.
    const int level = abilities.GetAbilityLevel(ability);
    if (level < 0 || !ability->HasNextLevel(level)) return std::nullopt;
    return ability->GetLevelCost(level + 1);
}

/// The cheapest ability `stock` pays for, the first of equals.
std::shared_ptr<game::AbilityBase> Cheapest(game::CharacterAttackAbilities& abilities, int stock) {
    std::shared_ptr<game::AbilityBase> best;
    int bestPrice = 0;
    for (const auto& ability : abilities.abillityList) {
        std::optional<int> price = ability ? NextPrice(abilities, ability) : std::nullopt;
        // The >= keeps the earlier of two equal prices: with a stock of 50 and prices 60, 30, 30,
        // the first is too dear, the second is taken and the third is passed over.
        if (!price || *price > stock || (best && *price >= bestPrice)) continue;
        best = ability, bestPrice = *price;
    }
    return best;
}

game::CharacterAttackAbilities* AbilitiesOf(const game::UpgradeZone& zone) {
    game::Character* target = zone.targetCharacter.Get();
    return target ? target->GetComponent<game::CharacterAttackAbilities>() : nullptr;
}

GameObject* ObjectOf(const Ref<Button>& button) {
    return button ? &button->gameObject() : nullptr;
}

}  // namespace

std::optional<int> UpgradeShopper::CheapestPrice(const game::UpgradeZone& zone, int stock) {
    game::CharacterAttackAbilities* abilities = AbilitiesOf(zone);
    auto ability = abilities ? Cheapest(*abilities, stock) : nullptr;
    return ability ? NextPrice(*abilities, ability) : std::nullopt;
}

std::optional<Vector3> UpgradeShopper::Errand(const PilotView& view) const {
    if (!shops_ || !view.upgradeZone || !view.playerControlled) return std::nullopt;
    if (!CheapestPrice(*view.upgradeZone, view.stock)) return std::nullopt;
    return view.upgradeZone->transform().position();
}

bool UpgradeShopper::AtCounter(const PilotView& view) const {
    // Errand has to come first: it yields a value only when the view has a zone, which the later
    // operands dereference.
    return Errand(view) && view.upgradeZone->hasTrigger &&
           view.upgradeZone->triggerCharacter.Get() == view.player;
}

GameObject* UpgradeShopper::NextClick(const game::UpgradeSelector& screen) const {
    game::CharacterAttackAbilities* abilities = screen._targetCharacterAbilities.Get();
    game::Character* user = screen._user.Get();
    auto* stock = user ? user->GetComponent<game::CharacterInventory>() : nullptr;
    // With shopping off, or the abilities, user or inventory absent, wanted stays null and the
    // answer is the cancel button.
    auto wanted = shops_ && abilities && stock ? Cheapest(*abilities, stock->GetStock()) : nullptr;
    if (!wanted) return ObjectOf(screen.cancelButton);
    // Buying takes two answers: the ability's own button while something else is selected, then
    // submit once the screen reports the wanted ability as selected.
    if (wanted == screen.selectedAbility) return ObjectOf(screen.submitButton);
    auto it = screen.buttonDetails.find(wanted);
    // An ability without a button entry cannot be clicked, so the screen is cancelled instead.
    if (it == screen.buttonDetails.end() || !it->second) return ObjectOf(screen.cancelButton);
    return ObjectOf(it->second->touchButton);
}

}  // namespace arena::app
