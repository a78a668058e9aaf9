#pragma once
// WeaponSwapPickup: a weapon rack lying in the level. The run's player walking into it opens the
// weapon-swap screen (DropWeaponChange), which stops the game until a weapon is chosen or the
// current one kept; the rack goes at once. Untouched, it is gone after 30 s.

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"

#include <memory>

namespace arena::game {

/// A pickup that opens the weapon-swap screen for the player who takes it.
class WeaponSwapPickup : public Component {
public:
    /// Game seconds an untouched rack lies before it goes.
    static constexpr float kLifetime = 30;

    /// Played where the rack was taken; optional.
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
