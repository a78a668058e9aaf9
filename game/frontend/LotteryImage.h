#pragma once
// LotteryImage: one picture of the lottery strip, showing its weapon's lottery picture.

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "game/record/Item.h"

#include <string>

namespace arena::game {

/// Fills its image with the lottery picture of the catalogue entry named Item_Name.
class LotteryImage : public Component {
public:
    /// The catalogue (the current weapon catalogue when unset).
    Ref<Item> _item;
    /// Catalogue name of the weapon shown.
    std::string Item_Name;
    Ref<Image> image;

    template <class V>
    void Reflect(V& v) {
        v.Field("_item", _item);
        v.Field("Item_Name", Item_Name);
        v.Field("image", image);
    }

    void Start() override;
    /// Its catalogue entry; the empty entry when the catalogue has none of that name.
    ItemData GetData() const;
};

}  // namespace arena::game
