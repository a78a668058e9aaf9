#pragma once
// UpgradeZone: a trigger volume beside an upgradable figure. While a figure on the zone's layers
// stands in it the prompt shows, and the zone's key (or the prompt's touch button) opens the
// upgrade screen for the zone's target, priced for that buyer; Escape closes it again.
//
// The buyer is counted by its colliders, so another collider leaving does not clear it while it
// still stands inside; a buyer who dies inside is forgotten and the prompt hidden.

#include "engine/core/Core.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/characters/Character.h"
#include "game/upgrades/PassUpgradeEvent.h"

namespace arena::game {

/// The place, key and prompt that open the upgrade screen for one figure.
class UpgradeZone : public Component {
public:
    /// The figure whose abilities this zone sells.
    Ref<Character> targetCharacter;
    /// Only colliders on these layers count as entering or leaving.
    LayerMask intevateLayer;
    /// The key that opens the screen.
    KeyCode inputKey = KeyCode::Space;
    /// Hint shown while a buyer stands inside; optional.
    Ref<GameObject> promptObject;
    /// Raised with (target, buyer) when the screen opens, before it shows.
    PassUpgradeEvent OnActivation;
    /// A buyer stands inside.
    bool hasTrigger = false;
    /// The figure that entered last: the buyer.
    Ref<Character> triggerCharacter;

    template <class V>
    void Reflect(V& v) {
        v.Field("targetCharacter", targetCharacter);
        v.Field("intevateLayer", intevateLayer);
        v.Field("inputKey", inputKey);
        v.Field("promptObject", promptObject);
        v.Field("OnActivation", OnActivation);
        v.State("hasTrigger", hasTrigger);
        v.State("triggerCharacter", triggerCharacter);
        v.State("_buyerColliders", buyerColliders_);
        v.Op("PressKey", &UpgradeZone::PressKey);
    }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// The zone's key pressed by other means (the prompt's touch button): opens the screen
    /// when the key would.
    void PressKey();

private:
    Character* Buyer(Collider& other) const;
    void Leave();
    void ShowPrompt(bool shown);
    bool CanOpen() const;
    void Open();

    /// How many of the buyer's colliders are inside, 0 and up.
    int buyerColliders_ = 0;
};

}  // namespace arena::game
