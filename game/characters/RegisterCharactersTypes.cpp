/*
 * Enters the figure components of this folder in the type registry, each under a text name equal
 * to its class name. Plain data, events and interfaces such as DamageSource and ICharacterHealth
 * are not entered.
 */
#include "game/characters/RegisterCharactersTypes.h"

#include "game/characters/AfterImage.h"
#include "game/characters/AfterImagePool.h"
#include "game/characters/AtkBtn.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterDash.h"
#include "game/characters/CharacterDropItems.h"
#include "game/characters/CharacterInventory.h"
#include "game/characters/CharacterJump.h"
#include "game/characters/CharacterMovement.h"
#include "game/characters/CharacterOrientation.h"
#include "game/characters/CharacterRotation.h"
#include "game/characters/PlayerController.h"
#include "game/characters/newCharacterMovement.h"

namespace arena::game {

void RegisterCharactersTypes(TypeRegistry& r) {
    // The name is a literal, not taken from the class, so renaming a class leaves its registered
    // name as it was; a new component needs its own line here to be entered by this call.
    r.Register<Character>("Character");
    r.Register<CharacterMovement>("CharacterMovement");
    r.Register<newCharacterMovement>("newCharacterMovement");
    r.Register<CharacterOrientation>("CharacterOrientation");
    r.Register<AtkBtn>("AtkBtn");
    r.Register<CharacterJump>("CharacterJump");
    r.Register<CharacterRotation>("CharacterRotation");
    r.Register<PlayerController>("PlayerController");
    r.Register<CharacterInventory>("CharacterInventory");
    r.Register<CharacterDropItems>("CharacterDropItems");
    r.Register<CharacterDash>("CharacterDash");
    r.Register<AfterImagePool>("AfterImagePool");
    r.Register<AfterImage>("AfterImage");
}

}  // namespace arena::game
