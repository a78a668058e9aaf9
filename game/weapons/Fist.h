#pragma once
// Fist: the boxing glove. Each blow (one per fireRate while the attack stick is pushed) throws a
// melee blast ahead, plays the swing's feedback, fires the "Atk" punch on the weapon's animator
// and listens for the blow landing: then the fist closes back from wherever the punch had got
// to, and the hit's feedback plays. With a non-zero recoil the blow pushes the player and,
// held, takes one from the stock. The fist stops listening to its blows when it is destroyed
// (a weapon swap mid-punch).

#include "engine/anim/Animator.h"
#include "game/projectiles/MeleeExplosionProjectile.h"
#include "game/weapons/CharacterGunWeapon.h"
#include "game/weapons/FeedbackSet.h"

#include <vector>

namespace arena::game {

/// A melee weapon whose blow closes the fist when it lands.
class Fist : public CharacterGunWeapon {
public:
    /// The weapon's animator (the punch and the closing fist); optional.
    Ref<Animator> WeaponAnimator;
    /// Played at the swing, and when a blow lands; optional.
    Ref<FeedbackSet> attackFeedbacks;
    Ref<FeedbackSet> hitFeedbacks;

    template <class V>
    void Reflect(V& v) {
        CharacterGunWeapon::Reflect(v);
        v.Field("WeaponAnimator", WeaponAnimator);
        v.Field("attackFeedbacks", attackFeedbacks);
        v.Field("hitFeedbacks", hitFeedbacks);
        v.Op("OnHitEvent", &Fist::OnHitEvent);
    }

    void ShootStart() override;
    /// A blow landed: close the fist back from the punch, play the hit's feedback.
    void OnHitEvent();
    /// Sets a bool on the weapon's animator, if it has one.
    virtual void UpdateAnimatorBool(const std::string& name, bool value);
    int StockPerTrigger() const override { return 1; }
    void OnDestroy() override;

protected:
    void Initialization() override { FindOwnerAtRoot(); }

private:
    void Listen(GameObject* blow);

    /// Blows still flying that this fist listens to.
    std::vector<Ref<MeleeExplosionProjectile>> blows_;
};

}  // namespace arena::game
