#pragma once
// ClothItem: the clothing catalogue, of the same kind as the weapon catalogue.

#include "game/record/Item.h"

namespace arena::game {

/// The clothing catalogue.
class ClothItem : public Item {
public:
    /// The current clothing catalogue.
    static inline ClassWide<Ref<ClothItem>> _clothItem;
    /// Name of the clothing shown as equipped.
    static inline ClassWide<std::string> LastName;

    template <class V>
    void Reflect(V& v) {
        Item::Reflect(v);
    }

protected:
    // The clothing catalogue registers apart: were it to take Item::_item, weapon lookups
    // during a run (stock limits, swaps) would read clothing.
    void Register() override {
        _clothItem = Ref<ClothItem>(this);
        currentCloth_ = state_;
    }
    bool HasCurrent() const override { return currentCloth_.get() != nullptr; }
    bool DrawnInLottery() const override { return false; }

private:
    static inline ClassWide<std::shared_ptr<CatalogueState>> currentCloth_;
};

}  // namespace arena::game
