#pragma once
// TouchPickup: the shared life of a pickup lying in the level. The run's player walking into it
// takes it once (Take, in the derived pickup), its sound plays where it lay and it goes in the
// same frame; anyone else passes through it. Untouched, it is gone after its lifetime.

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace arena::game {

/// A pickup the run's player takes by touching it; what taking does is the derived pickup's.
class TouchPickup : public Component {
public:
    /// Played where the pickup was taken; optional.
    std::shared_ptr<AudioClip> takeSound;

    template <class V>
    void Reflect(V& v) {
        v.Field("takeSound", takeSound);
    }

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// `lifetime`: game seconds an untouched pickup lies before it goes.
    explicit TouchPickup(float lifetime) : lifetime_(lifetime) {}
    /// What the player gets, called once, before the sound and the removal.
    virtual void Take() = 0;

private:
    Routine Expire();
    float lifetime_;
    bool taken_ = false;
};

}  // namespace arena::game
