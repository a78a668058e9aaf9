#pragma once
// PilotView: what the autoplay pilot sees of a level at the start of a frame, read the way a
// player reads the screen: where the player figure stands, the enemies alive, the enemy shots
// in flight, the items lying about, and which screen is up. Taken fresh every frame, so nothing
// in it outlives the frame (items are kept by Ref for the pilot's memory of visited ones).
//
// In the buff panel the pilot reads the screen as a player would too: a low health calls for the
// heal, a crowd for the shield, and otherwise the attack; it marks that card, then confirms.
//
// On the weapon-swap screen its rule is the catalogue's own ratings: a weapon is worth its attack
// rating plus its range rating (the numbers the weapon details show on their sliders). It takes
// the offer worth the most if that is worth more than the weapon in hand (the first of equal
// offers), and otherwise keeps what it holds.

#include "engine/core/Core.h"
#include "game/characters/Character.h"
#include "game/pickups/PickableItem.h"

namespace arena::game {
class UpgradeSelector;
class UpgradeZone;
}  // namespace arena::game

#include <array>
#include <string>
#include <string_view>

#include <vector>

namespace arena::app {

/// An enemy shot in flight: where it is and where it goes.
struct ShotSighting {
    /// World position now.
    Vector3 position{0};
    /// World units per second.
    Vector3 velocity{0};
};

/// An item lying in the level: stock to pick up, or a buff pickup.
struct ItemSighting {
    Ref<GameObject> item;
    /// World position now.
    Vector3 position{0};
};

struct PilotView {
    /// The player figure, or null between lives and outside a level.
    game::Character* player = nullptr;
    /// The player figure's world position (feet).
    Vector3 playerPosition{0};
    /// The player can act: alive and in ControlledMovement.
    bool playerControlled = false;
    /// How far the held weapon's shots carry (their speed for their lifetime), world units; 0
    /// when it fires nothing that flies.
    float reach = 0;
    /// Positions (feet) of the enemies alive: wave enemies, bosses and towers (figures on the
    /// layers the player's shots hurt; a tower on the player's side is none).
    std::vector<Vector3> enemies;
    /// Shots whose targets include the player's layer.
    std::vector<ShotSighting> shots;
    std::vector<ItemSighting> items;
    /// An enemy to walk towards: the one aimed at when a wall stands in the way of the shot, or
    /// the nearest when none is in range (the pilot fills it in after choosing its target).
    std::optional<Vector3> quarry;
    /// Where the level puts the player (the middle of the arena, as a rule); a place to drift
    /// back to when nothing else calls.
    std::optional<Vector3> home;
    /// The player's stock of items, the upgrades' currency.
    int stock = 0;
    /// The nearest upgrade zone selling a figure's abilities, if the level has one.
    game::UpgradeZone* upgradeZone = nullptr;
    /// A place the pilot has an errand at (the upgrade zone, once it can pay for a level).
    std::optional<Vector3> errand;
    /// The upgrade screen, while it is shown.
    game::UpgradeSelector* upgradeScreen = nullptr;
    /// The continue button of the revival offer, while the offer is shown.
    GameObject* revivalContinue = nullptr;
    /// While the buff panel is up: the button to click next (the card of the buff wanted, then,
    /// once it is marked, the confirm button).
    GameObject* buffPanelClick = nullptr;
    /// While the weapon-swap screen is up: the slot of the offer wanted, or the keep button.
    GameObject* swapScreenClick = nullptr;
    /// The results screen is shown: the run is over.
    bool resultsShown = false;

    /// Index of the enemy nearest to `from` (the first of equals), or -1 without enemies.
    int NearestEnemy(Vector3 from) const;
};

/// Reads the current state of `world`.
PilotView LookAt(World& world);

/// The button on the revival panel `panel` whose click continues the run: the one whose click
/// listener calls Revival's Continue, else a button named "Continue". Null when there is none.
GameObject* FindContinueButton(GameObject& panel);

/// The button on `panel` whose click listener calls the operation `op`, or null.
GameObject* FindButtonCalling(GameObject& panel, std::string_view op);

/// The buff choice operation the pilot wants for a player at `health` points with `enemies`
/// enemies alive: "HellIsClick", "DefenseIsClick" or "AttackIsClick".
const char* WantedBuff(int health, std::size_t enemies);

/// What the pilot thinks a catalogue weapon is worth: its attack and range ratings added (0 for
/// a name the catalogue does not know).
int WeaponWorth(const std::string& name);

/// The slot (0 to 2) of the weapon-swap screen's offers `offers` the pilot takes over the weapon
/// `held`, or -1 to keep the weapon in hand.
int WantedOffer(const std::string& held, const std::array<std::string, 3>& offers);

}  // namespace arena::app
