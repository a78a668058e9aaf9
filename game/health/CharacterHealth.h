#pragma once
// CharacterHealth: the one way a character takes damage, heals and dies. OnDamage is the damage
// entry point of the whole game; Kill raises OnDeath synchronously, before the figure is switched
// off (the player, to be revived) or removed (an enemy, 2.5 s later). It also owns the two health
// buffs (the ten-hit shield and the heal over time) and keeps the HUD's health display current.
//
// A figure dies once per life: damage to a dead figure does nothing, and a second Kill before
// the resurrection neither raises OnDeath again nor runs the death a second time (a death that
// raised its event twice scored twice and dropped a second item).

#include "engine/content/AssetRef.h"
#include "engine/core/Core.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/characters/Character.h"
#include "game/characters/ICharacterHealth.h"
#include "game/characters/ICharacterReset.h"
#include "game/characters/PassCharacterEvent.h"
#include "game/hud/UIProgressBar.h"

namespace arena::game {

/// Hit points, damage, death and its event, heals, shield, and the HUD health icon.
class CharacterHealth : public Component, public ICharacterReset, public ICharacterHealth {
public:
    /// Heals never go above this many points (whatever maximunHealth says).
    static constexpr int kHealCap = 8;
    /// Hits the defense shield absorbs.
    static constexpr int kShieldHits = 10;
    /// Game seconds the shield and the heal over time last.
    static constexpr float kBuffSeconds = 30;
    /// Game seconds between the heal over time's steps, and its step count.
    static constexpr float kHealStepSeconds = 5;
    static constexpr int kHealSteps = 6;
    /// Game seconds a dead enemy stays before it is removed.
    static constexpr float kEnemyRemovalDelay = 2.5f;

    /// While true every hit counts as 0; only the shield sets it.
    bool invulnerable = false;
    /// Points at creation and after resurrection, 1 and up.
    int initialHealth = 8;
    /// Maximum shown on the health bars, 1 and up.
    int maximunHealth = 8;
    /// Hits the shield still absorbs, 0 to 10.
    int DefenseAcount = 0;
    /// The shield visual, shown while the shield is on.
    Ref<GameObject> Barrier;
    /// The heal-over-time visual.
    Ref<GameObject> HealthEffect;
    /// Extra hit collider, off at death and on at resurrection; optional.
    Ref<Collider> hitBox;
    /// Hide the character's own bar until its first update.
    bool autoHideHealthBar = true;
    /// The character's own bar (an enemy's floating bar); without it the player uses the HUD bar.
    Ref<UIProgressBar> healthBar;
    /// Raised once per life, by the Kill that ends it, with the dying character.
    PassCharacterEvent OnDeath;
    /// Raised by every hit that reaches a living figure, with the points it took (0 when the
    /// shield absorbed it); what shows and sounds a hit listens here.
    Event<int> OnHit;
    /// The hit OnHit is raising, or the last one raised: its points and where it came from.
    /// A KillFrom leaves its source here with the points the figure had left, and raises no OnHit.
    struct Hit {
        DamageSource source;
        int amount = 0;
    };
    /// Current points; may dip below 0 between a hit and the death step.
    int currentHealth = 8;
    /// HUD icon sprites for high (5+), half (3–4) and low (2 or less) health.
    AssetRef HighBG, High, HelfBG, Helf, LowBG, Low;

    template <class V>
    void Reflect(V& v);

    void ResetComponent() final { OnResurrection(); }
    void Awake() override;
    void Start() override {}
    void Update() override;
    virtual void Initialization();
    virtual void UpdateHealthBar();
    virtual void UpdateAnimator();
    virtual void OnResurrection();
    void OnDamage(int damage) override;
    void OnDamageFrom(int damage, const DamageSource& source) final;
    virtual void Hell();
    void Kill() override;
    void KillFrom(const DamageSource& source) final;
    /// The hit being raised or the last one (see Hit); a source of kind Unknown before any.
    const Hit& lastHit() const { return lastHit_; }
    PassCharacterEvent& DeathEvent() final { return OnDeath; }
    /// Dead in this life: killed and not yet resurrected.
    bool IsDead() const { return isDead_; }

    void HealthRecovery(int value);
    void DefenseBuff();
    void DefenseBuffStop();
    void HellStop();
    Routine DefenseBuffTime();
    Routine SlowHell();

    Character* character() const { return _character.Get(); }

protected:
    /// Kill's first steps, shared with heart health: condition Dead, hit box off, health 0,
    /// the bar, and OnDeath raised. False (and nothing done) when the figure is already dead.
    bool BeginDeath();
    /// Part of OnDamage the heart health keeps: the points, the bar, the death, the shield.
    void TakeDamage(int damage);

    Ref<Character> _character;
    Ref<CharacterController> _controller;
    /// The figure's brain (ICharacterBrain), found at creation; optional.
    Ref<Component> _characterAI;

private:
    void UpdateHealth();
    /// Writes the icon pair that `health` points call for into the HUD icon.
    void ShowHealthIcon(int health) const;
    /// The heal step shared by the heal over time and HealthRecovery.
    void AddHealth(int value);
    void SetShield(int hits);

    /// The figure's contact weapon (IContactWeapon), looked up at death; none until one is built.
    Ref<Component> _Collisionweapon;
    RoutineHandle Aa;
    RoutineHandle AwAa;
    bool isDead_ = false;
    /// Set by OnDamageFrom for the one OnDamage it forwards to; Unknown otherwise.
    DamageSource incoming_;
    Hit lastHit_;
};

template <class V>
void CharacterHealth::Reflect(V& v) {
    v.State("invulnerable", invulnerable);
    v.Field("initialHealth", initialHealth).Range(1, 1000000);
    v.Field("maximunHealth", maximunHealth).Range(1, 1000000);
    v.State("DefenseAcount", DefenseAcount);
    v.Field("Barrier", Barrier);
    v.Field("HealthEffect", HealthEffect);
    v.Field("hitBox", hitBox);
    v.Field("autoHideHealthBar", autoHideHealthBar);
    v.Field("healthBar", healthBar);
    v.Field("OnDeath", OnDeath);
    v.Field("OnHit", OnHit);
    v.State("currentHealth", currentHealth);
    v.Field("HighBG", HighBG);
    v.Field("High", High);
    v.Field("HelfBG", HelfBG);
    v.Field("Helf", Helf);
    v.Field("LowBG", LowBG);
    v.Field("Low", Low);
    v.Op("OnDamage", &CharacterHealth::OnDamage);
    v.Op("Kill", &CharacterHealth::Kill);
    v.Op("HealthRecovery", &CharacterHealth::HealthRecovery);
    v.Op("DefenseBuff", &CharacterHealth::DefenseBuff);
    v.Op("DefenseBuffStop", &CharacterHealth::DefenseBuffStop);
    v.Op("Hell", &CharacterHealth::Hell);
    v.Op("HellStop", &CharacterHealth::HellStop);
    v.Op("OnResurrection", &CharacterHealth::OnResurrection);
}

}  // namespace arena::game
