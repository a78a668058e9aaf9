/*
 * Builds a fresh snapshot of the level for the pilot and holds the rules for choosing buffs and
 * weapons. LookAt fills one PilotView through the LookAt helpers in a fixed order: the player
 * first, because the later steps read its position, layer, weapon or health, and the enemies
 * before the screens, because the buff choice counts them. The screen helpers click nothing; they
 * store the button or screen for the pilot to act on. Whatever is absent from the world leaves its
 * field at the default.
 */
#include "app/autoplay/PilotView.h"

#include "engine/ui/Button.h"
#include "game/characters/CharacterInventory.h"
#include "game/health/CharacterHealth.h"
#include "game/health/HealingEffect.h"
#include "game/hud/UIManager.h"
#include "game/pickups/BuffTake.h"
#include "game/pickups/Buff_Function.h"
#include "game/pickups/DropWeaponChange.h"
#include "game/pickups/WeaponSwapPickup.h"
#include "game/projectiles/Projectile.h"
#include "game/record/Item.h"
#include "game/record/PlayerStats.h"
#include "game/run/GUIManager.h"
#include "game/run/LevelManager.h"
#include "game/upgrades/CharacterAttackAbilities.h"
#include "game/upgrades/UpgradeSelector.h"
#include "game/upgrades/UpgradeZone.h"
#include "game/weapons/CharacterWeapon.h"

namespace arena::app {
namespace {

std::string HeldWeaponName(const game::Character& player) {
    GameObject* held = player.HeldWeapon();
    auto* weapon = held ? held->GetComponentInChildren<game::CharacterWeapon>() : nullptr;
    return weapon ? weapon->WeaponName : std::string();
}

/// Whether the record owns a copy of a weapon the pilot rates above `held`.
bool OwnsBetter(const std::string& held) {
    // Strictly greater, so owning another copy of the held weapon, or one rated the same, does not
    // count as better. Entries with a count below one are skipped, since the record may list a
    // weapon without a copy of it.
    if (!game::PlayerStats::Instance) return false;
    const int worth = WeaponWorth(held);
    for (const auto& [name, count] :
         game::PlayerStats::Instance->GetPlayerData().GetPurchaseRecord().Pairs())
        if (count >= 1 && WeaponWorth(name) > worth) return true;
    return false;
}

// Tests the whole hierarchy, so a panel that is itself active under a hidden parent does not count
// as shown.
bool Shown(const Ref<GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

/// The layers the player's shots hurt: those of its held weapon's projectile (every layer
/// when it holds none).
LayerMask ShotLayers(const game::Character* player) {
    GameObject* held = player ? player->HeldWeapon() : nullptr;
    auto* weapon = held ? held->GetComponent<game::CharacterWeapon>() : nullptr;
    GameObject* bullet = weapon ? weapon->bulletPrefab.Get() : nullptr;
    auto* shot = bullet ? bullet->GetComponent<game::Projectile>() : nullptr;
    return shot ? shot->targetLayerMask : LayerMask::Everything();
}

// All three tests must hold. The layer test is what keeps out computer-run figures the player's
// shots cannot hurt, which the pilot would otherwise aim at and steer around.
bool IsEnemy(const game::Character& c, const LayerMask& shotLayers) {
    return c.characterType == game::CharacterTypes::AI &&
           c.characterState != game::CharacterConditions::Dead &&
           shotLayers.Contains(c.gameObject().layer);
}

void LookAtPlayer(PilotView& view, game::LevelManager* level) {
    game::Character* player = level ? level->playerCharacter.Get() : nullptr;
    // Returning here leaves view.player null, which the later steps test before they use it.
    if (!player || !player->gameObject().activeInHierarchy()) return;
    view.player = player;
    view.playerPosition = player->transform().position();
    view.playerControlled = player->characterState == game::CharacterConditions::ControlledMovement;
    GameObject* held = player->HeldWeapon();
    auto* weapon = held ? held->GetComponentInChildren<game::CharacterWeapon>() : nullptr;
    GameObject* shot = weapon ? weapon->bulletPrefab.Get() : nullptr;
    auto* flight = shot ? shot->GetComponent<game::Projectile>() : nullptr;
    // Speed times lifetime: a shot at 20 units per second that lives 0.5 seconds carries 10 units.
    // Without a projectile or a positive lifetime the reach stays 0, which Steering treats as no
    // close-quarters weapon.
    if (flight && weapon->liftTime > 0) view.reach = flight->speed * weapon->liftTime;
    if (auto* stock = player->GetComponent<game::CharacterInventory>())
        view.stock = stock->GetStock();
}

void LookAtUpgrades(PilotView& view, World& world) {
    float best = 0;
    for (game::UpgradeZone* zone : world.FindComponents<game::UpgradeZone>()) {
        game::Character* target = zone->targetCharacter.Get();
        // Zones whose target has no attack abilities are passed over, so they can't hide a farther
        // zone that does sell them.
        if (!target || !target->GetComponent<game::CharacterAttackAbilities>()) continue;
        const float d = math::Magnitude(zone->transform().position() - view.playerPosition);
        // The null test lets the first suitable zone in whatever its distance, as best starts at
        // 0. After that only a strictly nearer zone replaces it.
        if (!view.upgradeZone || d < best) view.upgradeZone = zone, best = d;
    }
}

void LookAtShots(PilotView& view, World& world) {
    if (!view.player) return;
    const int layer = view.player->gameObject().layer;
    for (game::Projectile* p : world.FindComponents<game::Projectile>()) {
        // Spent projectiles and those that cannot hit the player's layer are left out, so the
        // pilot does not dodge its own shots unless they target that layer too.
        if (p->spent() || !p->targetLayerMask.Contains(layer)) continue;
        view.shots.push_back({p->transform().position(), p->direction * p->speed});
    }
}

bool Calls(const Button& button, std::string_view op) {
    for (const auto& listener : button.onClick.PersistentListeners())
        if (listener.op == op) return true;
    return false;
}

bool Marked(const game::Buff_Function& choice, std::string_view op) {
    if (op == "HellIsClick") return choice.Hell;
    if (op == "DefenseIsClick") return choice.Defense;
    // Any other operation falls through to the attack mark, which is enough because WantedBuff
    // returns just three names.
    return choice.Attack;
}

/// The buff panel's next click: the wanted card until it is marked, then the confirm button.
void LookAtBuffPanel(PilotView& view) {
    const game::UIManager* hud = game::UIManager::uIManager.Get();
    if (!hud || !Shown(hud->BuffInterface) || !view.player) return;
    GameObject& panel = *hud->BuffInterface;
    auto* choice = panel.GetComponentInChildren<game::Buff_Function>();
    if (!choice) return;
    auto* health = view.player->GetComponent<game::CharacterHealth>();
    const char* wanted = WantedBuff(health ? health->currentHealth : 0, view.enemies.size());
    // The wish is worked out anew each frame. If health or the enemy count changes it after a card
    // was marked, the newly wanted card is clicked before the confirm button.
    view.buffPanelClick = Marked(*choice, wanted) ? FindButtonCalling(panel, "CheckBuffChoose")
                                                  : FindButtonCalling(panel, wanted);
}

/// The button that closes the swap screen and does nothing else (not the one that recalls the
/// equipped weapon on its way out).
GameObject* FindKeepButton(GameObject& panel) {
    // The listener count tells the two closing buttons apart: one that calls Close along with
    // something else has more than one listener and is passed over.
    for (Button* b : panel.GetComponentsInChildren<Button>())
        if (Calls(*b, "Close") && b->onClick.PersistentListeners().size() == 1)
            return &b->gameObject();
    return nullptr;
}

/// The swap screen's next click: the slot wanted, or the button that keeps the weapon in hand.
void LookAtSwapScreen(PilotView& view) {
    const game::UIManager* hud = game::UIManager::uIManager.Get();
    if (!hud || !Shown(hud->WeaponBuffInterface) || !view.player) return;
    GameObject& panel = *hud->WeaponBuffInterface;
    auto* screen = panel.GetComponent<game::DropWeaponChange>();
    if (!screen) return;
    // A missing label becomes an empty string, which WantedOffer skips, so the positions of the
    // other offers still match kSlots.
    auto shown = [](const Ref<Text>& t) { return t ? t->text : std::string(); };
    const std::array<std::string, 3> offers{shown(screen->WeaponName), shown(screen->WeaponName2),
                                            shown(screen->WeaponName3)};
    static constexpr std::array<const char*, 3> kSlots{"ChangeWeaponBtn1", "ChangeWeaponBtn2",
                                                       "ChangeWeaponBtn3"};
    const int slot = WantedOffer(HeldWeaponName(*view.player), offers);
    view.swapScreenClick =
        slot < 0 ? FindKeepButton(panel) : FindButtonCalling(panel, kSlots[std::size_t(slot)]);
}

void LookAtScreens(PilotView& view) {
    LookAtBuffPanel(view);
    LookAtSwapScreen(view);
    game::GUIManager* gui = game::GUIManager::Instance.Get();
    if (!gui) return;
    view.resultsShown = Shown(gui->SettlementScreen);
    if (Shown(gui->UpgradeScreen))
        view.upgradeScreen = gui->UpgradeScreen->GetComponent<game::UpgradeSelector>();
    // Relies on resultsShown having been set just above: once the results are up, the revival
    // offer is ignored even if its panel is still active.
    if (!view.resultsShown && Shown(gui->RevivalScreen))
        view.revivalContinue = FindContinueButton(*gui->RevivalScreen);
}

/// A weapon rack, worth the walk only while the bag holds a weapon better than the one in hand:
/// its screen offers owned weapons, and the pilot judges there.
void LookAtRacks(PilotView& view, World& world) {
    if (!view.player || !OwnsBetter(HeldWeaponName(*view.player))) return;
    for (game::WeaponSwapPickup* rack : world.FindComponents<game::WeaponSwapPickup>()) {
        // The root object is recorded, not the part carrying the component, so both the position
        // and the identity Steering remembers belong to the whole pickup.
        GameObject& pickup = rack->transform().root()->gameObject();
        view.items.push_back({Ref<GameObject>(pickup), pickup.transform().position()});
    }
}

void LookAtItems(PilotView& view, World& world) {
    for (game::PickableItem* item : world.FindComponents<game::PickableItem>())
        view.items.push_back({Ref<GameObject>(item->gameObject()), item->transform().position()});
    for (game::BuffTake* buff : world.FindComponents<game::BuffTake>()) {
        GameObject& pickup = buff->transform().root()->gameObject();
        view.items.push_back({Ref<GameObject>(pickup), pickup.transform().position()});
    }
    // A heal pickup is worth the walk only to a player below the heal cap.
    auto* health = view.player ? view.player->GetComponent<game::CharacterHealth>() : nullptr;
    // This early return skips only the heal pickups, so they have to stay the last kind gathered
    // here.
    if (!health || health->currentHealth >= game::CharacterHealth::kHealCap) return;
    for (game::HealingEffect* heal : world.FindComponents<game::HealingEffect>())
        view.items.push_back({Ref<GameObject>(heal->gameObject()), heal->transform().position()});
}

}  // namespace

int PilotView::NearestEnemy(Vector3 from) const {
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const float d = math::Magnitude(enemies[i] - from);
        // Strict comparison keeps the first of equals: distances 5, 3 and 3 give index 1.
        if (best < 0 || d < bestDistance) best = int(i), bestDistance = d;
    }
    return best;
}

GameObject* FindContinueButton(GameObject& panel) {
    if (GameObject* b = FindButtonCalling(panel, "Continue")) return b;
    // Reached only when no listener calls Continue; the object's name is then the fallback.
    for (Button* b : panel.GetComponentsInChildren<Button>())
        if (b->name() == "Continue") return &b->gameObject();
    return nullptr;
}

GameObject* FindButtonCalling(GameObject& panel, std::string_view op) {
    for (Button* b : panel.GetComponentsInChildren<Button>())
        if (Calls(*b, op)) return &b->gameObject();
    return nullptr;
}

const char* WantedBuff(int health, std::size_t enemies) {
    // Health is tested first and outranks the crowd: health 4 with 8 enemies gives HellIsClick,
    // health 5 with 6 enemies DefenseIsClick, and health 5 with 5 enemies AttackIsClick.
    if (health <= 4) return "HellIsClick";
    if (enemies >= 6) return "DefenseIsClick";
    return "AttackIsClick";
}

int WeaponWorth(const std::string& name) {
    const game::ItemData entry = game::Item::GetData(name);
    return entry.Attack + entry.AttackDistance;
}

int WantedOffer(const std::string& held, const std::array<std::string, 3>& offers) {
    // Starting from the held weapon's worth means an offer has to beat it outright. With 7 in hand
    // and offers worth 7, 9 and 9, the first fails, the second sets best to 1, and the third only
    // ties, so the result is 1.
    int best = -1, bestWorth = WeaponWorth(held);
    for (std::size_t i = 0; i < offers.size(); ++i)
        if (!offers[i].empty() && WeaponWorth(offers[i]) > bestWorth)
            best = int(i), bestWorth = WeaponWorth(offers[i]);
    return best;
}

PilotView LookAt(World& world) {
    PilotView view;
    game::LevelManager* level = game::LevelManager::Instance.Get();
    LookAtPlayer(view, level);
    if (level && level->playerSpawnPoint)
        view.home = level->playerSpawnPoint->transform().position();
    // Without a player this yields every layer, so all living AI figures are then listed as
    // enemies.
    const LayerMask shotLayers = ShotLayers(view.player);
    for (game::Character* c : world.FindComponents<game::Character>())
        if (IsEnemy(*c, shotLayers)) view.enemies.push_back(c->transform().position());
    LookAtShots(view, world);
    LookAtItems(view, world);
    LookAtRacks(view, world);
    LookAtUpgrades(view, world);
    LookAtScreens(view);
    return view;
}

}  // namespace arena::app
