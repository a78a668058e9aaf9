#pragma once
// AbilityLevel: one step of an ability's level table: which level it is, what reaching it costs
// and how much it adds (or, for the fire rate, takes away).

namespace arena::game {

/// One purchasable level of an ability.
struct AbilityLevel {
    /// The level number this entry describes, 1 for the first purchasable one.
    int level = 0;
    /// Price of reaching this level, items of the buyer's stock, 0 and up.
    int cost = 0;
    /// Effect amount of this level, in the unit of what the ability changes.
    float value = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("level", level);
        v.Field("cost", cost);
        v.Field("value", value);
    }
};

}  // namespace arena::game
