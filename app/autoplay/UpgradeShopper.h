#pragma once
// UpgradeShopper: what the autoplay pilot does about tower upgrades, as a player would. Once the
// stock pays for a level of the zone's figure it walks to the zone and presses the zone's key;
// on the upgrade screen it picks the cheapest level it can pay (the first of equals, in the
// screen's order), clicks that button unless it is already selected, then clicks submit; with
// nothing it can pay it clicks cancel. Every click is a press and a release of the pointer over
// the button, through the widget system. It draws no random numbers.

#include "app/autoplay/PilotView.h"

#include <memory>
#include <optional>

namespace arena::game {
class AbilityBase;
class UpgradeSelector;
class UpgradeZone;
}  // namespace arena::game

namespace arena::app {

class UpgradeShopper {
public:
    explicit UpgradeShopper(bool shops) : shops_(shops) {}

    /// The zone to walk to, when the pilot should go shopping now.
    std::optional<Vector3> Errand(const PilotView& view) const;
    /// Whether to press the zone's key now: the player stands in the zone it wants to shop at.
    bool AtCounter(const PilotView& view) const;
    /// The button to click next on the open screen: an ability, submit or cancel.
    GameObject* NextClick(const game::UpgradeSelector& screen) const;

    /// The price of the cheapest level of `zone`'s figure that `stock` pays, if any.
    static std::optional<int> CheapestPrice(const game::UpgradeZone& zone, int stock);

private:
    bool shops_;
};

}  // namespace arena::app
