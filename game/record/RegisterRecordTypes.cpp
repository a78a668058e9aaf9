/*
 * Enters the record's components in the type registry by name. Three of them also pass a function
 * that fetches their class-wide instance when called, not at registration.
 */
#include "game/record/RegisterRecordTypes.h"

#include "game/record/ClothItem.h"
#include "game/record/GetItem.h"
#include "game/record/ModelPartChange.h"
#include "game/record/PlayerStats.h"

namespace arena::game {

void RegisterRecordTypes(TypeRegistry& r) {
    r.Register<PlayerStats>("PlayerStats", [] { return PlayerStats::Instance.Get(); });
    r.Register<ModelPartChange>("ModelPartChange");
    r.Register<Item>("Item", [] { return Item::_item.Get(); });
    r.Register<ClothItem>("ClothItem", [] { return ClothItem::_clothItem.Get(); });
    r.Register<GetItem>("GetItem");
}

}  // namespace arena::game
