#pragma once
// AddMoney: coins for watching a rewarded advertisement, a limited number of times per scene
// load. Its button stops taking presses once the rewards are used up.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace arena::game {

/// A rewarded advertisement's coin reward, counted down per view.
class AddMoney : public Component {
public:
    /// Coins per reward; a negative value adds nothing.
    std::int32_t money = 0;
    /// Rewards left.
    std::int32_t LookTime = 0;
    /// Shows LookTime.
    Ref<Text> LookText;

    template <class V>
    void Reflect(V& v) {
        v.Field("money", money).Range(-1000000000, 1000000000);
        v.Field("LookTime", LookTime).Range(0, 1000000);
        v.Field("LookText", LookText);
        v.Op("AddM", &AddMoney::AddM);
    }

    void Start() override { ShowLookTime(); }
    /// Adds `money` coins to the record and counts one view down; the last one switches the
    /// button on this object off.
    void AddM();

private:
    void ShowLookTime();
};

}  // namespace arena::game
