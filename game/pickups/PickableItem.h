#pragma once
// PickableItem: an item lying in the level; the player touching it adds its amount to the
// player's stock if the whole amount fits, and it vanishes. Anyone else leaves it in place.

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/characters/Character.h"

#include <memory>

namespace arena::game {

/// A pickup that adds stock to the player's inventory on contact.
class PickableItem : public Component {
public:
    /// Stock added, items, 1 and up.
    int amount = 1;
    /// Played where the item was taken; optional.
    std::shared_ptr<AudioClip> pickSound;

    template <class V>
    void Reflect(V& v) {
        v.Field("amount", amount).Range(1, 100000);
        v.Field("pickSound", pickSound);
    }

    virtual bool CheckIsPlayer(GameObject& triggerObject);
    virtual void PickItem();
    void OnTriggerEnter(Collider& other) override;

protected:
    /// The character that touched the pickup last.
    Ref<Character> _triggerCharacter;

private:
    bool picked_ = false;  ///< taken this frame; gone at its end, so nobody takes it twice
};

}  // namespace arena::game
