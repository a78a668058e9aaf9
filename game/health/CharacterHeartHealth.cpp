/*
 * Layers the blink, the spawn fade and the death dissolve over the base health. Each runs as a
 * routine whose handle also serves as the flag that it is running, so a finished routine clears
 * its own handle. All three change the model's material, which is why a death stops the other two
 * before the dissolve starts. The base class still counts the points and raises the events.
 */
#include "game/health/CharacterHeartHealth.h"

#include "game/characters/Character.h"

namespace arena::game {

void CharacterHeartHealth::Initialization() {
    CharacterHealth::Initialization();
    originMat = skinnedMesh ? skinnedMesh->sharedMaterial() : nullptr;
}

void CharacterHeartHealth::Start() {
    Character* c = character();
    if (c && c->characterType == CharacterTypes::AI)
        spawnCor_ = StartRoutine(SpawnEffectAnimation(kSpawnSeconds));
}

void CharacterHeartHealth::OnDamage(int damage) {
    Character* c = character();
    const bool isPlayer = c && c->characterType == CharacterTypes::Player;
    if (isPlayer && countdownCor) return;  // the blink's invincibility: the hit never lands
    CharacterHealth::OnDamage(damage);
    const bool frozen = c && c->characterState == CharacterConditions::Frozen;
    // An enemy hit while blinking does not restart the blink. A frozen figure gets none, because
    // each flash ends by putting the original material back over whatever it wears.
    if (currentHealth >= 1 && !countdownCor && !frozen && !IsDead())
        countdownCor = StartRoutine(InvincibleCountdown());
}

void CharacterHeartHealth::Kill() {
    if (!BeginDeath()) return;
    // A blink or fade left running would put the original material back over the dissolve, and the
    // fade would also switch the brain and mover on again.
    if (countdownCor) StopRoutine(countdownCor);
    countdownCor = {};
    if (spawnCor_) StopRoutine(spawnCor_);
    spawnCor_ = {};
    if (!effectAnimaCor) effectAnimaCor = StartRoutine(DeadEffectAnimation(kDeathSeconds));
}

void CharacterHeartHealth::OnResurrection() {
    CharacterHealth::OnResurrection();
    // Left running, the dissolve would end by switching off the revived player.
    if (effectAnimaCor) {
        StopRoutine(effectAnimaCor);
        effectAnimaCor = {};
        Wear(originMat);  // a dissolve cut short would leave the revived body half gone
        SetDissolve(0);
    }
    if (countdownCor) {
        StopRoutine(countdownCor);
        countdownCor = StartRoutine(InvincibleCountdown());
    }
}

void CharacterHeartHealth::Wear(const MaterialPtr& material) {
    if (materialHandler) materialHandler->SetMaterial(material);
}

void CharacterHeartHealth::BeginDissolve(float level) {
    if (!materialHandler || !deadMat) return;
    materialHandler->SetMaterial(deadMat);
    // The dissolve borrows the body's own main texture, so the figure stays recognisable while it
    // fades.
    materialHandler->SetTexture("_MainTex", originMat ? originMat->mainTexture() : AssetRef{});
    SetDissolve(level);
}

void CharacterHeartHealth::SetDissolve(float level) {
    if (materialHandler && deadMat) materialHandler->SetFloat("_Level", level);
}

void CharacterHeartHealth::SetBodyActive(bool active) {
    if (_characterAI) _characterAI->SetEnabled(active);
    if (_controller) _controller->SetEnabled(active);
}

Routine CharacterHeartHealth::InvincibleCountdown() {
    // Each flash has two halves: 2.5 s with 10 flashes gives 2.5 / 20 = 0.125 s per half.
    const float interval = InvincibleTime / float(flashCount * 2);
    for (int i = 0; i < flashCount; ++i) {
        if (transparentMat) Wear(transparentMat);
        co_await WaitForSeconds(interval);
        Wear(originMat);
        co_await WaitForSeconds(interval);
    }
    countdownCor = {};
}

Routine CharacterHeartHealth::DeadEffectAnimation(float time) {
    BeginDissolve(0);
    for (float t = 0;;) {
        co_await WaitForEndOfFrame();
        // Tested after the wait, so the fully dissolved level lasts until the end of one more
        // frame before the figure goes.
        if (t >= time) break;
        t += Time::DeltaTime();
        SetDissolve(t / time);
    }
    effectAnimaCor = {};
    Character* c = character();
    if (c && c->characterType == CharacterTypes::AI)
        Destroy(&gameObject());
    else
        gameObject().SetActive(false);
}

Routine CharacterHeartHealth::SpawnEffectAnimation(float time) {
    Character* c = character();
    SetBodyActive(false);
    if (c) c->characterState = CharacterConditions::Born;
    BeginDissolve(1);
    for (float t = 0; t < time;) {
        co_await WaitForEndOfFrame();
        t += Time::DeltaTime();
        // Runs opposite to the death: 1 s into a 2 s fade the level is 0.5, and it ends near 0.
        SetDissolve(1 - t / time);
    }
    spawnCor_ = {};
    Wear(originMat);
    SetBodyActive(true);
    if (c && c->characterState == CharacterConditions::Born)
        c->characterState = CharacterConditions::ControlledMovement;
}

}  // namespace arena::game
