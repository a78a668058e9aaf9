/*
 * A trigger contact goes through CheckIsPlayer, which stores the character, to PickItem, which
 * reads it back, so the two must run in that order.
 */
#include "game/pickups/PickableItem.h"

#include "engine/audio/AudioSource.h"

#include "game/characters/CharacterInventory.h"

namespace arena::game {

void PickableItem::OnTriggerEnter(Collider& other) {
    if (!picked_ && CheckIsPlayer(other.gameObject())) PickItem();
}

bool PickableItem::CheckIsPlayer(GameObject& triggerObject) {
    Character* c = triggerObject.GetComponent<Character>();
    _triggerCharacter = c;
    return c && c->characterType == CharacterTypes::Player;
}

void PickableItem::PickItem() {
    Character* c = _triggerCharacter.Get();
    auto* inventory = c ? c->GetComponent<CharacterInventory>() : nullptr;
    // A refused pickup leaves picked_ false and the object in place, so a later contact can try
    // again.
    if (!inventory || !inventory->CanPickStock(amount)) return;
    inventory->AddStock(amount);
    AudioSource::PlayClipAtPoint(pickSound, transform().position());
    picked_ = true;
    Destroy(&gameObject());
}

}  // namespace arena::game
