#pragma once
// trap: the tile over a hidden pit. The level's player stepping into its trigger makes the tile
// vanish; what happens to a figure that then falls is the movement's fall-off handling. Enemies
// and anything else pass over it.

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"

namespace arena::game {

/// The chosen tile of a RandomTrap: it gives way under the player.
class trap : public Component {
public:
    template <class V>
    void Reflect(V&) {}

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace arena::game
