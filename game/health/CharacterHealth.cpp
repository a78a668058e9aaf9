/*
 * Carries a hit from OnDamage or OnDamageFrom into TakeDamage, which subtracts the points,
 * refreshes the bar, raises OnHit and, at 0 or below, calls the virtual Kill. BeginDeath sets the
 * dead flag that turns away further hits and kills until OnResurrection clears it. The shield and
 * the heal over time run as routines, whose handles let a restart or a resurrection stop the old
 * run.
 */
#include "game/health/CharacterHealth.h"

#include "game/characters/Character.h"
#include "game/characters/RunLink.h"
#include "game/health/ICharacterBrain.h"
#include "game/health/IContactWeapon.h"
#include "game/hud/PlayerHUD.h"
#include "game/hud/UIManager.h"
#include "game/hud/UIProgressBar.h"

#include <algorithm>

namespace arena::game {
namespace {

void Show(const Ref<GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

/// The component of `object` that implements the interface `I`, or null.
template <class I>
Component* ComponentWith(const GameObject& object) {
    // The cast goes by the object's runtime type, because the interface pointer need not be a
    // Component statically; null in gives null out.
    return dynamic_cast<Component*>(object.GetComponent<I>());
}

}  // namespace

void CharacterHealth::Awake() {
    Initialization();
}

void CharacterHealth::Initialization() {
    _character = Ref<Character>(GetComponent<Character>());
    _controller = Ref<CharacterController>(GetComponent<CharacterController>());
    _characterAI = ComponentWith<ICharacterBrain>(gameObject());
    currentHealth = initialHealth;
    if (autoHideHealthBar && healthBar) healthBar->gameObject().SetActive(false);
}

void CharacterHealth::Update() {
    UpdateAnimator();
}

void CharacterHealth::UpdateAnimator() {
    static constexpr int die = Animator::StringToHash("Die");
    if (Character* c = _character.Get())
        c->UpdateAnimatorBool(die, c->characterState == CharacterConditions::Dead);
}

void CharacterHealth::OnDamage(int damage) {
    TakeDamage(damage);
}

void CharacterHealth::OnDamageFrom(int damage, const DamageSource& source) {
    // Held only for this call, so a later plain OnDamage does not inherit the source.
    incoming_ = source;
    OnDamage(damage);  // a figure's own health may change the hit first
    incoming_ = {};
}

void CharacterHealth::KillFrom(const DamageSource& source) {
    if (isDead_) return;
    // Written before Kill, which sets the points to 0, so OnDeath listeners can already read the
    // source and the points that were left.
    lastHit_ = {source, std::max(0, currentHealth)};
    Kill();
}

void CharacterHealth::TakeDamage(int damage) {
    if (isDead_) return;
    // Negative damage counts as 0, so a hit can never heal.
    const int amount = invulnerable ? 0 : std::max(0, damage);
    currentHealth -= amount;
    UpdateHealthBar();
    lastHit_ = {incoming_, amount};
    OnHit.Invoke(amount);
    if (currentHealth <= 0) {
        _Collisionweapon = ComponentWith<IContactWeapon>(gameObject());
        Kill();
        if (_controller) _controller->SetEnabled(false);
        if (_Collisionweapon) _Collisionweapon->SetEnabled(false);
    }
    // Runs after the hit is counted, so the shield's tenth hit is still absorbed: the count goes
    // from 1 to 0 and only then does the shield drop.
    UpdateHealth();
}

void CharacterHealth::UpdateHealth() {
    Character* c = _character.Get();
    if (!c || c->characterType != CharacterTypes::Player) return;
    if (DefenseAcount > 0) --DefenseAcount;
    // Also true when no shield was up, so a player's invulnerable flag set without a hit count
    // lasts for one hit only.
    if (DefenseAcount == 0) {
        invulnerable = false;
        Show(Barrier, false);
    }
    ShowHealthIcon(currentHealth);
}

void CharacterHealth::ShowHealthIcon(int health) const {
    const UIManager* hud = UIManager::uIManager.Get();
    if (!hud) return;
    const AssetRef& bg = health >= 5 ? HighBG : health >= 3 ? HelfBG : LowBG;
    const AssetRef& fg = health >= 5 ? High : health >= 3 ? Helf : Low;
    if (hud->HealthBG) hud->HealthBG->sprite = bg;
    if (hud->Health) hud->Health->sprite = fg;
}

void CharacterHealth::UpdateHealthBar() {
    Character* c = _character.Get();
    if (!c) return;
    if (UIProgressBar* bar = healthBar.Get()) {
        bar->gameObject().SetActive(true);
        bar->SetProgressBar(currentHealth, 0, maximunHealth);
    } else if (c->characterType == CharacterTypes::Player) {
        if (PlayerHUD* hud = RunLink::Current().HUD())
            hud->UpdateHealthBar(currentHealth, 0, maximunHealth);
    }
}

bool CharacterHealth::BeginDeath() {
    if (isDead_) return false;
    // Set before OnDeath is raised, so a listener that calls Kill again returns at once.
    isDead_ = true;
    Character* c = _character.Get();
    if (c) c->characterState = CharacterConditions::Dead;
    if (hitBox) hitBox->SetEnabled(false);
    // A hit of 5 on 3 points leaves -2; the bar and the death listeners see 0.
    currentHealth = 0;
    UpdateHealthBar();
    OnDeath.Invoke(c);
    return true;
}

void CharacterHealth::Kill() {
    if (!BeginDeath()) return;
    Character* c = _character.Get();
    if (c && c->characterType == CharacterTypes::AI) {
        OnDeath.RemoveAllListeners();
        Destroy(&gameObject(), kEnemyRemovalDelay);
    } else {
        gameObject().SetActive(false);
    }
}

void CharacterHealth::AddHealth(int value) {
    currentHealth += value;
    ShowHealthIcon(currentHealth);
    // With 7 points, a heal of 3 gives 10 and is cut to 8. The icon was chosen before the cut, but
    // both values pick the high one.
    currentHealth = std::min(currentHealth, kHealCap);
    UpdateHealthBar();
}

void CharacterHealth::HealthRecovery(int value) {
    AddHealth(value);
}

void CharacterHealth::SetShield(int hits) {
    DefenseAcount = hits;
    invulnerable = hits > 0;
    Show(Barrier, hits > 0);
}

void CharacterHealth::DefenseBuff() {
    // The old timer must stop first, or its closing SetShield(0) would end the new shield early.
    if (Aa) StopRoutine(Aa);
    Aa = StartRoutine(DefenseBuffTime());
}

void CharacterHealth::DefenseBuffStop() {
    if (Aa) StopRoutine(Aa);
}

Routine CharacterHealth::DefenseBuffTime() {
    SetShield(kShieldHits);
    co_await WaitForSeconds(kBuffSeconds);
    SetShield(0);
}

void CharacterHealth::Hell() {
    if (AwAa) StopRoutine(AwAa);
    AwAa = StartRoutine(SlowHell());
}

void CharacterHealth::HellStop() {
    if (AwAa) StopRoutine(AwAa);
}

Routine CharacterHealth::SlowHell() {
    Show(HealthEffect, true);
    // Heals at 0, 5, 10, 15, 20 and 25 seconds; the wait after the last step keeps the visual on
    // until 30.
    for (int step = 0; step < kHealSteps; ++step) {
        AddHealth(1);
        co_await WaitForSeconds(kHealStepSeconds);
    }
    Show(HealthEffect, false);
}

void CharacterHealth::OnResurrection() {
    isDead_ = false;
    currentHealth = initialHealth;
    if (_controller) _controller->SetEnabled(true);
    if (_Collisionweapon) _Collisionweapon->SetEnabled(true);
    if (hitBox) hitBox->SetEnabled(true);
    UpdateHealthBar();
    UpdateHealth();
    if (Aa) StopRoutine(Aa);
    Aa = {};
    // Comes after UpdateHealth, which may have left part of an old shield's count, and after its
    // timer is stopped.
    SetShield(0);
    if (AwAa) StopRoutine(AwAa);
    AwAa = {};
    // A stopped heal routine never reaches its own line that hides the visual.
    Show(HealthEffect, false);
}

}  // namespace arena::game
