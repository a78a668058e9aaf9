#pragma once
// ChangeImage: the shop's lock overlays, one per catalogue entry in catalogue order: an overlay
// shows while its item is not owned.

#include "engine/core/Core.h"
#include "game/record/Item.h"

#include <vector>

namespace arena::game {

/// Lock overlays over the shop entries.
class ChangeImage : public Component {
public:
    /// The catalogue whose owned counts decide.
    Ref<Item> _item;
    /// One overlay per catalogue entry, in catalogue order (null for an entry without one).
    std::vector<Ref<GameObject>> Lockimage;

    template <class V>
    void Reflect(V& v) {
        v.Field("_item", _item);
        v.Field("Lockimage", Lockimage);
        v.Op("Lock", &ChangeImage::Lock);
    }

    /// Shows overlay k when entry k's owned count is 0, hides it otherwise.
    void Lock();
};

}  // namespace arena::game
