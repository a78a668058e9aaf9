#pragma once
// BuyItem: a price-tag purchase on the separate coin counter (HoldingMoney). The price is the
// integer in the text of this object's first child. Too few coins on the counter shows
// MoneyNotEnough; otherwise the price comes off the counter, its text shows the new count and
// BuySound plays. A tag whose text is no whole price of 0 or more buys nothing, so a garbled or
// negative tag can never add coins.

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

#include <optional>
#include <string_view>

namespace arena::game {

/// One price-tag purchase button.
class BuyItem : public Component {
public:
    /// The notice for too few coins.
    Ref<GameObject> MoneyNotEnough;
    /// The purchase sound, on this object.
    Ref<AudioSource> BuySound;

    template <class V>
    void Reflect(V& v) {
        v.Field("MoneyNotEnough", MoneyNotEnough);
        v.Field("BuySound", BuySound);
        v.Op("buy", &BuyItem::buy);
    }

    void Awake() override;
    void buy();

    /// The price a tag's text names: a whole number 0 or more, else none.
    static std::optional<int> PriceOf(std::string_view tag);

private:
    std::optional<int> Price() const;
};

}  // namespace arena::game
