#include "game/record/RegisterRecordTypes.h"

#include "game/record/PlayerStats.h"

namespace arena::game {

void RegisterRecordTypes(TypeRegistry& r) {
    r.Register<PlayerStats>("PlayerStats", [] { return PlayerStats::Instance.get().Get(); });
}

}  // namespace arena::game
