#pragma once
// TrapActivation: spikes against enemies. Every physics step an enemy stays in its trigger it
// takes `damage` from the enemy's trap health; an enemy arriving on resting spikes springs them
// (the "Spike" animation plays once, not again every step while it is still running).

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace arena::game {

/// Spikes that hurt every enemy standing in them.
class TrapActivation : public Component {
public:
    /// Trap health taken from an enemy per physics step, 0 and up.
    float damage = 1;
    /// Played where the spikes spring; optional.
    std::shared_ptr<AudioClip> springSound;

    template <class V>
    void Reflect(V& v) {
        v.Field("damage", damage).Range(0, 100000);
        v.Field("springSound", springSound);
    }

    void Awake() override;
    void OnTriggerStay(Collider& other) override;

private:
    void Spring();
};

}  // namespace arena::game
