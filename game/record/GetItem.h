#pragma once
// GetItem: the catalogue link of one screen entry: its name and price texts and its picture.

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/record/Item.h"

namespace arena::game {

/// One shop or bag entry standing for the catalogue item `Item_Name`.
class GetItem : public Component {
public:
    /// Catalogue name this entry stands for.
    std::string Item_Name;
    Ref<Item> _item;
    Ref<Text> Name;
    Ref<Text> Price;
    Ref<Image> image;

    template <class V>
    void Reflect(V& v) {
        v.Field("Item_Name", Item_Name);
        v.Field("_item", _item);
        v.Field("Name", Name);
        v.Field("Price", Price);
        v.Field("image", image);
    }

    void Awake() override;
    /// The first entry of its own catalogue named Item_Name; the empty entry when none.
    ItemData GetData() const;
};

}  // namespace arena::game
