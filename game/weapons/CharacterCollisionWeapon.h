#pragma once
// CharacterCollisionWeapon: the weapon of an enemy that hurts whatever comes near it (spikes, a
// burning body). Every frame, whoever owns it, each collider within attackRange on attackLayer
// whose object has a health takes the weapon's damage; there is no cooldown, so only the
// target's own protection (the player's invincibility after a hit, the shield) spaces the hits.
// The figure's health switches it off at death and on again at resurrection.

#include "engine/physics/LayerMask.h"
#include "game/health/IContactWeapon.h"
#include "game/weapons/CharacterWeapon.h"

namespace arena::game {

/// Damages everything on its layers within reach, every frame.
class CharacterCollisionWeapon : public CharacterWeapon, public IContactWeapon {
public:
    /// Reach, world units, 0 and up.
    float attackRange = 2.5f;
    /// Layers it hurts.
    LayerMask attackLayer;

    template <class V>
    void Reflect(V& v) {
        CharacterWeapon::Reflect(v);
        v.Field("attackRange", attackRange).Range(0, 1000);
        v.Field("attackLayer", attackLayer);
        v.Op("Attack", &CharacterCollisionWeapon::Attack);
    }

    /// One frame of contact damage.
    virtual void Attack();

protected:
    /// Input is the contact itself: Attack, every frame, for any owner.
    void HandleInput() override { Attack(); }
};

}  // namespace arena::game
