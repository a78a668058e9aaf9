/*
 * Carries one purchase from a shop entry to the panel's buttons through the class-wide Act_Buy.
 * Ask has to run before the panel is shown, because OnEnable writes the question from the entry
 * stored there.
 */
#include "game/frontend/CheckConfirm.h"

#include "game/frontend/Check.h"
#include "game/frontend/Money.h"

#include <fmt/format.h>

namespace arena::game {

void CheckConfirm::Ask(Check& entry) {
    Act_Buy = Ref<Check>(&entry);
}

void CheckConfirm::OnEnable() {
    Check* entry = Act_Buy.Get();
    if (question && entry)
        question->text = fmt::format("確定要用 {} 金幣購買「{}」嗎？", entry->Data().Price, entry->Name());
}

void CheckConfirm::ConfirmBtn() {
    // Nothing pending (no entry chosen, or the entry is gone): nothing is bought.
    if (Check* entry = Act_Buy.Get()) entry->Buy();
    // Cleared whether or not the purchase went through, so another confirm cannot run it twice.
    Act_Buy = Ref<Check>();
    if (moneyText) moneyText->text = std::to_string(Money::_money.get());
    if (image) image->SetActive(false);
}

void CheckConfirm::CancelBtn() {
    Act_Buy = Ref<Check>();
    if (image) image->SetActive(false);
}

}  // namespace arena::game
