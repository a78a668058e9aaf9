#pragma once
// ClothCheck: one clothing entry of the shop. Clothing has no place in the player record, so it
// is bought against the coins on screen and tried on for this visit of the menu only: the next
// refresh from the record gives the coins back, and leaving the menu forgets the clothing. The
// clothing page says so on screen. Pressing the piece worn takes it off.

#include "game/frontend/Check.h"

namespace arena::game {

/// A clothing entry: buy, put on or take off.
class ClothCheck : public Check {
public:
    template <class V>
    void Reflect(V& v) {
        Check::Reflect(v);
    }

    void Awake() override;
    void BuyBtn() override;
    void Buy() override;
    void ShowState() override;

private:
    void PutOn(const std::string& name);
    /// The entry's own colour before any tint.
    Color base_ = Color::White();
};

}  // namespace arena::game
