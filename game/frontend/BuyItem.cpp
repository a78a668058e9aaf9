/*
 * Takes the price from the text shown on the object's first child at each press, so what the
 * player reads is what is charged. buy() gets it through Price and PriceOf, compares it with the
 * coin count shared in HoldingMoney and subtracts only when the count covers it, so a purchase
 * never takes the count below 0.
 */
#include "game/frontend/BuyItem.h"

#include "engine/ui/Text.h"
#include "game/frontend/HoldingMoney.h"

#include <charconv>

namespace arena::game {

void BuyItem::Awake() {
    if (!BuySound) BuySound = Ref<AudioSource>(gameObject().GetComponent<AudioSource>());
}

std::optional<int> BuyItem::PriceOf(std::string_view tag) {
    int price = 0;
    const char* end = tag.data() + tag.size();
    const auto [at, error] = std::from_chars(tag.data(), end, price);
    // The whole text must be digits: "120" gives 120, while "120 G", an empty text, "-5" and a
    // number too large for int give none.
    if (error != std::errc() || at != end || price < 0) return std::nullopt;
    return price;
}

std::optional<int> BuyItem::Price() const {
    const Transform& t = transform();
    const Text* tag =
        t.childCount() > 0 ? t.GetChild(0)->gameObject().GetComponent<Text>() : nullptr;
    return tag ? PriceOf(tag->text) : std::nullopt;
}

void BuyItem::buy() {
    const std::optional<int> price = Price();
    if (!price) return;
    if (HoldingMoney::MoneyAcount.get() < *price) {
        if (MoneyNotEnough) MoneyNotEnough->SetActive(true);
        return;
    }
    HoldingMoney::MoneyAcount = HoldingMoney::MoneyAcount.get() - *price;
    if (Text* count = HoldingMoney::Money.Get())
        count->text = std::to_string(HoldingMoney::MoneyAcount.get());
    if (BuySound && BuySound->gameObject().activeInHierarchy()) BuySound->Play();
}

}  // namespace arena::game
