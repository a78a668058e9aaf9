#include "game/pickups/RegisterPickupsTypes.h"

#include "game/pickups/BuffManager.h"

namespace arena::game {

void RegisterPickupsTypes(TypeRegistry& r) {
    r.Register<BuffManager>("BuffManager", [] { return BuffManager::Instance.get().Get(); });
}

}  // namespace arena::game
