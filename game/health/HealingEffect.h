#pragma once
// HealingEffect: a healing pickup. The run's player walking into it gains one point of health
// (never above the heal cap) and the pickup is used up; anyone else passes through it.

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace arena::game {

/// One point of health for the player who touches it.
class HealingEffect : public Component {
public:
    /// Played where the pickup was taken; optional.
    std::shared_ptr<AudioClip> healSound;

    template <class V>
    void Reflect(V& v) {
        v.Field("healSound", healSound);
    }

    void OnTriggerEnter(Collider& other) override;

private:
    bool used_ = false;  ///< taken this frame; gone at its end, so nobody takes it twice
};

}  // namespace arena::game
