/*
 * Shows one ability on a button and reports clicks back to the screen that filled it.
 * Initializetion must run before a click can select anything, since it stores the screen and the
 * ability. The screen may then overwrite the description, colour and clickability. Setters skip a
 * widget that is not assigned, so a button may lack some of its parts.
 */
#include "game/upgrades/UpgradeButtonAbility.h"

#include "game/upgrades/UpgradeSelector.h"

namespace arena::game {

void UpgradeButtonAbility::OnEnable() {
    if (touchButton) touchButton->onClick.AddListener(this, &UpgradeButtonAbility::OnSelectAbility);
}

// Mirrors OnEnable, so switching the button off and on does not leave the listener added twice.
void UpgradeButtonAbility::OnDisable() {
    if (touchButton)
        touchButton->onClick.RemoveListener(this, &UpgradeButtonAbility::OnSelectAbility);
}

void UpgradeButtonAbility::Initializetion(UpgradeSelector* owner,
                                          std::shared_ptr<AbilityBase> ability,
                                          const std::string& level, const std::string& stock,
                                          bool interactable) {
    selector = owner;
    // The parameter is empty after the move, so the lines below read the member. The ability must
    // not be null.
    abillity = std::move(ability);
    SetLevel("LV. " + level);
    SetIcon(abillity->icon);
    SetTitle(abillity->title);
    SetDescription(abillity->description, stock);
    SetBackgroundColor(abillity->backgroundColor);
    SetInteractable(interactable);
}

std::string UpgradeButtonAbility::FormatPlaceholder(const std::string& format,
                                                    const std::string& argument) {
    static constexpr std::string_view kPlaceholder = "{0}";
    std::string out;
    std::size_t from = 0;
    // With "Pay {0} of {0}" and "30" this gives "Pay 30 of 30". The search goes on in the format
    // behind the placeholder, so a "{0}" inside the argument is not replaced again.
    for (std::size_t at; (at = format.find(kPlaceholder, from)) != std::string::npos;
         from = at + kPlaceholder.size())
        out.append(format, from, at - from).append(argument);
    // Adds the text after the last placeholder, or the whole format if it has none.
    return out.append(format, from);
}

void UpgradeButtonAbility::SetDescription(const std::string& description,
                                          const std::string& stock) {
    if (descriptionText) descriptionText->text = FormatPlaceholder(description, stock);
}

void UpgradeButtonAbility::SetButtonColor(Color color) {
    if (!touchButton) return;
    if (auto* image = touchButton->GetComponent<Image>()) image->color = color;
}

void UpgradeButtonAbility::SetLevel(const std::string& level) {
    if (levelText) levelText->text = level;
}

void UpgradeButtonAbility::SetIcon(const AssetRef& sprite) {
    if (iconImage) iconImage->sprite = sprite;
}

void UpgradeButtonAbility::SetTitle(const std::string& title) {
    if (titleText) titleText->text = title;
}

void UpgradeButtonAbility::SetBackgroundColor(Color color) {
    if (backgroundImage) backgroundImage->color = color;
}

void UpgradeButtonAbility::SetInteractable(bool interactable) {
    if (touchButton) touchButton->SetInteractable(interactable);
}

void UpgradeButtonAbility::OnSelectAbility() {
    if (UpgradeSelector* owner = selector.Get()) owner->SelectAbility(abillity);
}

}  // namespace arena::game
