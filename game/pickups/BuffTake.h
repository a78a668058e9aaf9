#pragma once
// BuffTake: a buff pickup lying in the level. Untouched, it is gone after 20 s. The run's player
// running into it stops the game at once, opens the buff panel and pauses the run; the pickup
// goes in the same frame, so it opens the panel only once. Anyone else passes through it.

#include "game/pickups/TouchPickup.h"

namespace arena::game {

/// A pickup that opens the buff panel for the player who touches it.
class BuffTake : public TouchPickup {
public:
    /// Game seconds an untouched pickup lies before it goes.
    static constexpr float kLifetime = 20;

    BuffTake() : TouchPickup(kLifetime) {}

    template <class V>
    void Reflect(V& v) {
        TouchPickup::Reflect(v);
    }

private:
    void Take() override;
};

}  // namespace arena::game
