#pragma once
// CharacterWeapon: what makes a character fire. It owns the firing cycle (one shot per fireRate
// seconds of game time), the projectile's set-up (damage, direction, lifetime, bullet ability),
// the muzzle effect
// and sound, the player's attack input from the attack stick, and the held weapon's stock: the
// "{0} / {1}" panel and the fall back to the handgun when the stock is spent.

#include "engine/audio/AudioSource.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "game/abilities/BulletAbilityBase.h"
#include "game/characters/AtkBtn.h"
#include "game/characters/Character.h"
#include "game/characters/DamageSource.h"

#include <string>

namespace arena::game {

/// The weapon base: cooldown, projectile spawn and set-up, attack input and held-weapon stock.
class CharacterWeapon : public Component {
public:
    /// Name of the player's weapon holder; only a weapon directly under it counts stock.
    static constexpr const char* kHolderName = "WeaponAttach";
    /// Name of the attack stick once spawned from the HUD's template.
    static constexpr const char* kAttackStickName = "AtkBn_Right(Clone)";

    /// The attack stick's component, shared by every weapon of the level.
    static inline ClassWide<Ref<AtkBtn>> _atkBtn;

    /// Muzzle: shots start at its world position and fly along its forward.
    Ref<Transform> firePosition;
    /// Minimum game seconds between two shots, above 0.
    float fireRate = 0.15f;
    /// Projectile template; its root carries a Projectile.
    Ref<GameObject> bulletPrefab;
    /// Damage handed to every projectile, whole points.
    int damage = 10;
    /// Lifetime handed to every projectile, game seconds (-1 unlimited).
    float liftTime = 2;
    /// Applied to every projectile this weapon makes; optional (the freezing-bullet upgrade).
    std::shared_ptr<BulletAbilityBase> bulletAbility;
    /// Muzzle effect played at every shot; optional.
    Ref<ParticleSystem> fireEffcet;
    /// Earliest game time of the next shot, seconds.
    float _nextFireTime = 0;
    /// The attack stick this weapon created, if it created one.
    Ref<GameObject> AtkBn1;
    /// Shots left in the stock.
    int BulletAcount = 0;
    /// Full stock; the panel's denominator.
    int StartAcount = 0;
    /// Unlimited weapon: no stock panel, no counting, no replacement.
    bool BulletNoLimit = false;
    /// Catalogue name of the weapon; empty: no catalogue stock.
    std::string WeaponName;
    /// Picture of the weapon on the stock panel.
    AssetRef WeaponImage;

    template <class V>
    void Reflect(V& v) {
        v.Field("firePosition", firePosition);
        v.Field("fireRate", fireRate).Range(0.001, 3600);
        v.Field("bulletPrefab", bulletPrefab);
        v.Field("damage", damage).Range(0, 1000000);
        v.Field("liftTime", liftTime).Range(-1, 3600);
        v.Field("bulletAbility", bulletAbility);
        v.Field("fireEffcet", fireEffcet);
        v.State("_nextFireTime", _nextFireTime);
        v.State("AtkBn1", AtkBn1);
        v.Field("BulletAcount", BulletAcount).Range(0, 1000000);
        v.Field("StartAcount", StartAcount).Range(0, 1000000);
        v.Field("BulletNoLimit", BulletNoLimit);
        v.Field("WeaponName", WeaponName);
        v.Field("WeaponImage", WeaponImage);
        v.Op("ShootStart", &CharacterWeapon::ShootStart);
    }

    void Awake() override { Initialization(); }
    void Start() override;
    void Update() override;
    /// One attempt to fire; fires only when the cooldown has passed.
    virtual void ShootStart();
    /// Creates one projectile at `position`, set up in order: damage, direction, lifetime, bullet
    /// ability.
    virtual GameObject* SpawnBullet(GameObject* bulletTemplate, Vector3 position);

    /// Shots one trigger takes from the held weapon's stock; 0 for a weapon that counts none.
    /// A catalogue stock limit is a multiple of it, so that the count meets 0 exactly.
    virtual int StockPerTrigger() const { return 0; }

    /// The weapon sits directly under the player's weapon holder.
    bool IsHeld() const;
    Character* owner() const { return _character.Get(); }

protected:
    virtual void Initialization();
    virtual void HandleInput();

    bool OwnedByPlayer() const;
    /// Game time now, seconds.
    static float Now() { return float(Time::GameTime()); }
    /// The cooldown has passed.
    bool Ready() const { return _nextFireTime <= Now(); }
    /// The next shot waits fireRate from now; an AI owner strikes its attack pose.
    void RestartCooldown();
    /// Sets the AI owner's "Attack" trigger, so its figure lunges as it fires or bites (a
    /// player's figure does not).
    void ShowAttack();
    void PlayFireEffect();
    /// Plays the weapon's shot sound; a weapon without an audio source stays silent.
    void PlayShotSound();
    /// Takes one trigger's stock (StockPerTrigger) from the held weapon; other copies count none.
    void TakeStock();
    /// The muzzle's world position, forward and right (the weapon's own without a muzzle).
    Vector3 MuzzlePosition() const;
    Vector3 MuzzleForward() const;
    Vector3 MuzzleRight() const;
    /// A copy of `bulletTemplate` at `position`, set up in the order every shot is: damage,
    /// direction, lifetime (when `giveLifetime`), bullet ability; then made active.
    GameObject* MakeShot(GameObject* bulletTemplate, Vector3 position, Vector3 direction,
                         bool giveLifetime);

    /// A hit of this weapon's owner (itself when it has none) with `weapon`.
    DamageSource AttackSource(const std::string& weapon) const;

    /// Shows the stock panel with "{0} / {1}".
    void ShowStock();
    /// Hides the stock panel, puts the level's handgun into the player's holder and removes
    /// this weapon.
    void ReplaceByHandgun();

    Ref<Character> _character;

private:
    void EnsureAttackStick();
    /// This weapon's picture on the HUD: the catalogue's, else WeaponImage.
    AssetRef Picture() const;
    /// Shows this weapon's picture and name on the HUD's panel of unlimited weapons.
    void NameUnlimited(GameObject& panel) const;
    void LookUpStock();
};

}  // namespace arena::game
