#pragma once
// GetRandomWeapon: the random weapon pickup. Untouched, it is gone after 30 s. The run's player
// touching it gets a weapon drawn at random among the owned ones with projectile stock left (never
// the starting handgun), and that weapon's stock goes down by one; with nothing to draw the player
// keeps the weapon. Either way the pickup goes at once.

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"

#include <memory>
#include <string>
#include <vector>

namespace arena::game {

/// A pickup that swaps in a random owned weapon with stock.
class GetRandomWeapon : public Component {
public:
    /// Game seconds an untouched pickup lies before it goes.
    static constexpr float kLifetime = 30;

    /// The candidates of the last draw.
    std::vector<std::string> GetName;
    /// Played where the pickup was taken; optional.
    std::shared_ptr<AudioClip> takeSound;

    template <class V>
    void Reflect(V& v) {
        v.State("GetName", GetName);
        v.Field("takeSound", takeSound);
        v.Op("ChangeWeapon", &GetRandomWeapon::ChangeWeapon);
    }

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    /// Draws among the owned weapons with stock, swaps it in, then spends one of its projectiles.
    void ChangeWeapon();

private:
    Routine Expire();
    bool taken_ = false;
};

}  // namespace arena::game
