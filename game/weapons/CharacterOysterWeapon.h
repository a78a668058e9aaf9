#pragma once
// CharacterOysterWeapon: the oyster's bite and spit. Every frame, whoever owns it, it bites
// each figure within Bead_attackRange on its bead layers for a third of its damage (30 unless
// its template says otherwise: 10 a bite), and spits at figures on its bubble layers that are
// within Bubble_attackRange but more than Bead_attackRange + 1.5 away: a shot at its cadence that
// is gone 0.2 s later. Like a contact weapon, its figure's health switches it off at death.

#include "engine/physics/LayerMask.h"
#include "game/health/IContactWeapon.h"
#include "game/weapons/CharacterWeapon.h"

namespace arena::game {

/// Bites what is close, spits at what is a little farther.
class CharacterOysterWeapon : public CharacterWeapon, public IContactWeapon {
public:
    /// The damage of an oyster whose template gives none; a bite takes a third of it.
    static constexpr int kDamage = 30;
    /// Game seconds a spit lives.
    static constexpr float kSpitSeconds = 0.2f;
    /// How much farther than the bite a figure must be to be spat at, world units.
    static constexpr float kSpitMargin = 1.5f;

    /// Reach of the spit, world units, 0 and up.
    float Bubble_attackRange = 3;
    /// Layers it spits at.
    LayerMask BubbleattackLayer;
    /// Reach of the bite, world units, 0 and up.
    float Bead_attackRange = 1;
    /// Layers it bites.
    LayerMask BeadattackLayer;

    template <class V>
    void Reflect(V& v) {
        CharacterWeapon::Reflect(v);
        v.Field("Bubble_attackRange", Bubble_attackRange).Range(0, 1000);
        v.Field("BubbleattackLayer", BubbleattackLayer);
        v.Field("Bead_attackRange", Bead_attackRange).Range(0, 1000);
        v.Field("BeadattackLayer", BeadattackLayer);
        v.Op("Attack", &CharacterOysterWeapon::Attack);
        v.Op("Attack2", &CharacterOysterWeapon::Attack2);
    }

    CharacterOysterWeapon() { damage = kDamage; }

    /// Nothing: the oyster shows no stock and makes no attack stick. The template's damage
    /// stands (the shipped oyster's is tuned to the player's eight points).
    void Start() override {}
    /// A spit at the cadence, gone after 0.2 s.
    void ShootStart() override;
    /// The bite.
    virtual void Attack();
    /// The spit at figures out of the bite's reach.
    virtual void Attack2();

protected:
    void HandleInput() override;
};

}  // namespace arena::game
