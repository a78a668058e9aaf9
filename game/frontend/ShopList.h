#pragma once
// ShopList: one page of shop entries, built when the page first starts: a copy of the entry
// template per catalogue item, in catalogue order, laid out in rows under the scrolling content
// (which grows to hold them all), each named after its item so a path can find it. Every time
// the page shows, the entries' texts and locks are read again from the record.

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/ChangeImage.h"
#include "game/frontend/GridCells.h"
#include "game/record/Item.h"

#include <vector>

namespace arena::game {

class Check;

/// The entries of one shop page (weapons or clothing).
class ShopList : public Component {
public:
    /// The catalogue the page sells.
    Ref<Item> _item;
    /// The entry template (an inactive object carrying a GetItem and a Check or ClothCheck).
    Ref<GameObject> m_CloneUnit;
    /// Parent of the entries: the scrolling content.
    Ref<RectTransform> content;
    /// The lock overlays of the entries, filled as they are built, or null.
    Ref<ChangeImage> lockImages;
    /// Where the entries go.
    GridCells grid{4, {220, 150}, {16, 16}};
    /// The built entries, in catalogue order.
    std::vector<Ref<Check>> entries;

    template <class V>
    void Reflect(V& v) {
        v.Field("_item", _item);
        v.Field("m_CloneUnit", m_CloneUnit);
        v.Field("content", content);
        v.Field("lockImages", lockImages);
        v.Field("columns", grid.columns).Range(1, 20);
        v.Field("cellSize", grid.cellSize);
        v.Field("spacing", grid.spacing);
        v.Op("RefreshEntries", &ShopList::RefreshEntries);
    }

    void Start() override;
    void OnEnable() override;
    /// Every entry's text (price, "已購買", "裝備中") and the locks, from the record.
    void RefreshEntries();

private:
    void Build();
    void AddEntry(const ItemData& item, std::size_t index);
    bool built_ = false;
};

}  // namespace arena::game
