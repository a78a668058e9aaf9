#include "game/record/RegisterRecordTypes.h"

#include "game/record/ModelPartChange.h"
#include "game/record/PlayerStats.h"

namespace arena::game {

void RegisterRecordTypes(TypeRegistry& r) {
    r.Register<PlayerStats>("PlayerStats", [] { return PlayerStats::Instance.get().Get(); });
    r.Register<ModelPartChange>("ModelPartChange");
}

}  // namespace arena::game
