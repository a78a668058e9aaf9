#pragma once
// SuctionEffect: a field that draws figures in. It stands where it was spawned; a figure on its
// target layers that enters takes the field's damage once, and in every physics step it stays
// inside it is pulled towards the field's centre, harder the farther out it is (the pull is the
// offset times 1.5, not a unit push). The volume switches off after _impactTime seconds and the
// field is removed _destroyTime after it appeared.

#include "game/projectiles/Projectile.h"

namespace arena::game {

/// A pulling field: damage on entry, a pull in every step inside.
class SuctionEffect : public Projectile {
public:
    /// The pull per unit of offset, per physics step.
    static constexpr float kPull = 1.5f;

    /// Game seconds the field pulls and damages, 0 and up.
    float _impactTime = 4;
    /// The field's trigger volume, found at creation.
    Ref<Collider> _collider;

    template <class V>
    void Reflect(V& v) {
        Projectile::Reflect(v);
        v.Field("_impactTime", _impactTime).Range(0, 3600);
        v.State("_collider", _collider);
    }

    void Initialization() override;
    void Start() override;
    /// The field stands still: no flight, and its removal is scheduled.
    void Update() override {}
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    Routine CloseField();
};

}  // namespace arena::game
