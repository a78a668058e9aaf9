#pragma once
// Money: the coins on screen. `_money` mirrors the record's coins: the shop and the lottery
// test and lower the mirror before the record pays, and every menu refresh (and every Money
// that starts) sets it back to the record's coins.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace arena::game {

/// Shows the record's coins and keeps the screen's coin mirror.
class Money : public Component {
public:
    /// The coins as the screen shows them.
    static inline ClassWide<std::int32_t> _money{0};

    /// Shows `_money`.
    Ref<Text> moneyText;

    template <class V>
    void Reflect(V& v) {
        v.Field("moneyText", moneyText);
    }

    void Start() override;
};

}  // namespace arena::game
