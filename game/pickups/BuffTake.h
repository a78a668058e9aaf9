#pragma once
// BuffTake: a buff pickup lying in the level. Untouched, it is gone after 20 s. The run's player
// running into it stops the game at once, opens the buff panel and pauses the run; the pickup
// goes in the same frame, so it opens the panel only once. Anyone else passes through it.

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace arena::game {

/// A pickup that opens the buff panel for the player who touches it.
class BuffTake : public Component {
public:
    /// Game seconds an untouched pickup lies before it goes.
    static constexpr float kLifetime = 20;

    /// Played where the pickup was taken; optional.
    std::shared_ptr<AudioClip> takeSound;

    template <class V>
    void Reflect(V& v) {
        v.Field("takeSound", takeSound);
    }

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Expire();
    bool taken_ = false;
};

}  // namespace arena::game
