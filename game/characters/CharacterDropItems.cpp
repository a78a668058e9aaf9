/*
 * Rolls for a drop when the figure's health raises its death event, listening only while enabled;
 * Initialization must have found the health before OnEnable can subscribe.
 */
#include "game/characters/CharacterDropItems.h"

namespace arena::game {

void CharacterDropItems::Initialization() {
    _health = GetComponent<ICharacterHealth>();
}

void CharacterDropItems::OnEnable() {
    if (_health) _health->DeathEvent().AddListener(this, &CharacterDropItems::DropItem);
}

void CharacterDropItems::OnDisable() {
    if (_health) _health->DeathEvent().RemoveListener(this, &CharacterDropItems::DropItem);
}

void CharacterDropItems::DropItem(Character*) {
    const int r = Random::Range(0, 101);  // 0 to 100 inclusive
    // With DropProbability 30 the rolls 0 to 30 pass.
    if (DropProbability < r || !itemPrefab) return;
    GameObject* item =
        Instantiate(*itemPrefab, transform().position(), itemPrefab->transform().rotation());
    // Switched on explicitly, so the template may be inactive.
    if (item) item->SetActive(true);
}

}  // namespace arena::game
