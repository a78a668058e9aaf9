#include "game/pickups/RegisterPickupsTypes.h"

#include "game/pickups/BuffManager.h"
#include "game/pickups/PickableItem.h"

namespace arena::game {

void RegisterPickupsTypes(TypeRegistry& r) {
    r.Register<BuffManager>("BuffManager", [] { return BuffManager::Instance.Get(); });
    r.Register<PickableItem>("PickableItem");
}

}  // namespace arena::game
