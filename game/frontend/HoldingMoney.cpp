/*
 * Looks up the counter's text once at start; with fewer than two children no count is shown.
 */
#include "game/frontend/HoldingMoney.h"

namespace arena::game {

void HoldingMoney::Start() {
    Transform& t = transform();
    Money =
        Ref<Text>(t.childCount() > 1 ? t.GetChild(1)->gameObject().GetComponent<Text>() : nullptr);
    Time::SetTimeScale(1);
    if (Money) Money->text = std::to_string(MoneyAcount.get());
}

}  // namespace arena::game
