#pragma once
// CharacterHeartHealth: the health of the player and of the enemies and bosses, with three timed
// looks on the figure's model. After a hit that leaves it alive the model blinks for 2.5 s (ten
// flashes); meanwhile the player ignores further hits, an enemy keeps taking them. An enemy
// fades in for 2 s after it is spawned, in the condition Born with its brain and its mover off.
// At death the body dissolves away over 4 s; then an enemy is removed and the player switched
// off, to be revived.
//
// The spawn fade hands the figure back to ControlledMovement only while it is still Born: a
// freeze or a death that came meanwhile keeps its own condition.

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/health/CharacterHealth.h"
#include "game/health/ModelMaterialHandler.h"

#include <memory>

namespace arena::game {

/// Health with the hit blink, the spawn fade-in and the death dissolve.
class CharacterHeartHealth : public CharacterHealth {
public:
    using MaterialPtr = std::shared_ptr<Material>;

    /// Game seconds of blinking (and, for the player, of ignoring hits) after a hit, above 0.
    float InvincibleTime = 2.5f;
    /// The figure's body; its material at creation is the model's own look.
    Ref<Renderer> skinnedMesh;
    /// Shows materials on the whole model; without it the timings still run, unseen.
    Ref<ModelMaterialHandler> materialHandler;
    /// Blinks in one blinking period, 1 and up.
    int flashCount = 10;
    /// Worn in the "off" half of each blink.
    MaterialPtr transparentMat;
    /// The dissolve worn by the spawn fade and the death; without it neither shows.
    MaterialPtr deadMat;
    /// The freeze look (worn by the freezing shots, not by the health).
    MaterialPtr frozenMat;
    /// The body's own material, taken at creation.
    MaterialPtr originMat;
    /// The running blink; while set the player ignores hits.
    RoutineHandle countdownCor;
    /// The running death dissolve.
    RoutineHandle effectAnimaCor;

    /// Game seconds of the spawn fade-in and of the death dissolve.
    static constexpr float kSpawnSeconds = 2;
    static constexpr float kDeathSeconds = 4;

    template <class V>
    void Reflect(V& v) {
        CharacterHealth::Reflect(v);
        v.Field("InvincibleTime", InvincibleTime).Range(0.001, 3600);
        v.Field("skinnedMesh", skinnedMesh);
        v.Field("materialHandler", materialHandler);
        v.Field("flashCount", flashCount).Range(1, 1000);
        v.Field("transparentMat", transparentMat);
        v.Field("deadMat", deadMat);
        v.Field("frozenMat", frozenMat);
        v.State("originMat", originMat);
    }

    void Start() override;
    void Initialization() override;
    void OnResurrection() override;
    void OnDamage(int damage) override;
    void Kill() override;

    /// Blinking (and, for the player, ignoring hits).
    bool IsInvincible() const { return bool(countdownCor); }
    /// The death dissolve is under way.
    bool IsDissolving() const { return bool(effectAnimaCor); }

protected:
    Routine InvincibleCountdown();
    Routine DeadEffectAnimation(float time);
    Routine SpawnEffectAnimation(float time);

private:
    void Wear(const MaterialPtr& material);
    /// Puts on the dissolve at `level` (0 whole, 1 gone), if there is one to show.
    void BeginDissolve(float level);
    void SetDissolve(float level);
    void SetBodyActive(bool active);

    /// The running spawn fade-in; stopped by a death.
    RoutineHandle spawnCor_;
};

}  // namespace arena::game
