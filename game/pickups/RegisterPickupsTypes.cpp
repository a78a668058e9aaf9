/*
 * Enters the pickup components in the type registry, each under a string equal to its class name.
 */
#include "game/pickups/RegisterPickupsTypes.h"

#include "game/pickups/BuffManager.h"
#include "game/pickups/BuffTake.h"
#include "game/pickups/Buff_Function.h"
#include "game/pickups/ChangeWeaponImage.h"
#include "game/pickups/DropWeaponChange.h"
#include "game/pickups/FallBuff.h"
#include "game/pickups/GetRandomWeapon.h"
#include "game/pickups/LongPressEffect.h"
#include "game/pickups/PickableItem.h"
#include "game/pickups/RandomTrap.h"
#include "game/pickups/RecallOriginalWeapon.h"
#include "game/pickups/TrapActivation.h"
#include "game/pickups/TurnChangeImage.h"
#include "game/pickups/WeaponImageChange.h"
#include "game/pickups/WeaponSwapPickup.h"
#include "game/pickups/trap.h"

namespace arena::game {

void RegisterPickupsTypes(TypeRegistry& r) {
    // This entry also passes a function that returns the current Instance. It reads Instance when
    // it is called, so the result is the manager of that moment and not one fixed at registration.
    r.Register<BuffManager>("BuffManager", [] { return BuffManager::Instance.Get(); });
    r.Register<PickableItem>("PickableItem");
    // BuffTake and GetRandomWeapon are entered by their own types; TouchPickup, the base they
    // share, has no entry because it serves only to be derived from here.
    r.Register<BuffTake>("BuffTake");
    r.Register<Buff_Function>("Buff_Function");
    r.Register<ChangeWeaponImage>("ChangeWeaponImage");
    r.Register<DropWeaponChange>("DropWeaponChange");
    r.Register<FallBuff>("FallBuff");
    r.Register<GetRandomWeapon>("GetRandomWeapon");
    r.Register<LongPressEffect>("LongPressEffect");
    r.Register<RandomTrap>("RandomTrap");
    r.Register<RecallOriginalWeapon>("RecallOriginalWeapon");
    r.Register<trap>("trap");
    r.Register<TrapActivation>("TrapActivation");
    r.Register<TurnChangeImage>("TurnChangeImage");
    r.Register<WeaponImageChange>("WeaponImageChange");
    r.Register<WeaponSwapPickup>("WeaponSwapPickup");
}

}  // namespace arena::game
