#pragma once
// MoneyChange: the end-of-run coin reward, 100 coins per point, bound to the results screen's
// controls. A run is credited once, however many of those controls call it, and the record is
// saved right after, so quitting from the menu later loses nothing of the run.

#include "engine/core/Core.h"

namespace arena::game {

/// Credits the run's points x 100 coins to the player record.
class MoneyChange : public Component {
public:
    /// Coins a point is worth.
    static constexpr int kCoinsPerPoint = 100;

    template <class V>
    void Reflect(V& v) {
        v.State("credited", credited);
        v.Op("Money1", &MoneyChange::Money1);
    }

    /// Adds points x 100 (when not negative) to the record's coins and saves; once per run.
    void Money1();

    /// This run's reward has been credited.
    bool credited = false;
};

}  // namespace arena::game
