/*
 * Trigger callbacks keep one buyer and a count of its colliders, and Update reads that state to
 * open or close the upgrade screen. Both ways in, the key and PressKey, pass through CanOpen and
 * Open. Leave resets buyer, count, flag and prompt together, whether the buyer walked out, died or
 * vanished.
 */
#include "game/upgrades/UpgradeZone.h"

#include "engine/input/Input.h"
#include "game/characters/RunLink.h"

namespace arena::game {

void UpgradeZone::Awake() {
    ShowPrompt(false);
}

// Looks for the Character on the collider's object or above it, so several colliders of one figure
// give the same buyer; null for another layer or when there is no Character.
Character* UpgradeZone::Buyer(Collider& other) const {
    if (!intevateLayer.Contains(other.gameObject().layer)) return nullptr;
    return other.gameObject().GetComponentInParent<Character>();
}

void UpgradeZone::OnTriggerEnter(Collider& other) {
    Character* figure = Buyer(other);
    if (!figure) return;
    // A different figure starts its own count: with A at 2, B's first collider makes it 1, and A's
    // later exits no longer match the buyer.
    if (figure != triggerCharacter.Get()) buyerColliders_ = 0;
    triggerCharacter = figure;
    ++buyerColliders_;
    hasTrigger = true;
    ShowPrompt(true);
}

void UpgradeZone::OnTriggerExit(Collider& other) {
    Character* figure = Buyer(other);
    if (!figure || figure != triggerCharacter.Get()) return;
    if (--buyerColliders_ <= 0) Leave();
}

void UpgradeZone::Leave() {
    hasTrigger = false;
    triggerCharacter = nullptr;
    buyerColliders_ = 0;
    ShowPrompt(false);
}

void UpgradeZone::ShowPrompt(bool shown) {
    if (promptObject) promptObject->SetActive(shown);
}

void UpgradeZone::Update() {
    Character* buyer = triggerCharacter.Get();
    if (!buyer) {
        if (hasTrigger) Leave();  // the buyer's figure is gone
        return;
    }
    if (buyer->characterState == CharacterConditions::Dead) return Leave();
    if (Input::GetKeyDown(inputKey) && CanOpen()) {
        Input::UseKeyDown(inputKey);  // the press that opened the screen does nothing else
        return Open();
    }
    if (buyer->characterState == CharacterConditions::UpgradeAbilities &&
        Input::GetKeyDown(KeyCode::Escape)) {
        Input::UseKeyDown(KeyCode::Escape);  // the press that closed this screen opens no other
        RunLink::Current().SetUpgradeScreen(false);
    }
}

bool UpgradeZone::CanOpen() const {
    const Character* buyer = triggerCharacter.Get();
    return hasTrigger && buyer && buyer->characterState == CharacterConditions::ControlledMovement;
}

void UpgradeZone::PressKey() {
    if (CanOpen()) Open();
}

void UpgradeZone::Open() {
    OnActivation.Invoke(targetCharacter.Get(), triggerCharacter.Get());  // filled, then shown
    RunLink::Current().SetUpgradeScreen(true);
}

}  // namespace arena::game
