#pragma once
// HoldingMoney: a coin counter of its own, shown on screen and spent by the shop's price-tag
// purchase. It starts at 0 and nothing adds to it. Its scene starts at time scale 1.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace arena::game {

/// The separate coin counter and its text (this object's second child).
class HoldingMoney : public Component {
public:
    /// The counter, 0 at start.
    static inline ClassWide<std::int32_t> MoneyAcount{0};
    /// Shows MoneyAcount: the text of this object's second child, found when it starts.
    static inline ClassWide<Ref<Text>> Money;

    template <class V>
    void Reflect(V&) {}

    void Start() override;
};

}  // namespace arena::game
