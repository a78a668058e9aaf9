#include "app/autoplay/PilotView.h"

#include "engine/ui/Button.h"
#include "game/health/CharacterHealth.h"
#include "game/health/HealingEffect.h"
#include "game/hud/UIManager.h"
#include "game/pickups/BuffTake.h"
#include "game/pickups/Buff_Function.h"
#include "game/projectiles/Projectile.h"
#include "game/run/GUIManager.h"
#include "game/run/LevelManager.h"

namespace arena::app {
namespace {

bool Shown(const Ref<GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

bool IsEnemy(const game::Character& c) {
    return c.characterType == game::CharacterTypes::AI &&
           c.characterState != game::CharacterConditions::Dead;
}

void LookAtPlayer(PilotView& view, game::LevelManager* level) {
    game::Character* player = level ? level->playerCharacter.Get() : nullptr;
    if (!player || !player->gameObject().activeInHierarchy()) return;
    view.player = player;
    view.playerPosition = player->transform().position();
    view.playerControlled = player->characterState == game::CharacterConditions::ControlledMovement;
}

void LookAtShots(PilotView& view, World& world) {
    if (!view.player) return;
    const int layer = view.player->gameObject().layer;
    for (game::Projectile* p : world.FindComponents<game::Projectile>()) {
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
    view.buffPanelClick = Marked(*choice, wanted) ? FindButtonCalling(panel, "CheckBuffChoose")
                                                  : FindButtonCalling(panel, wanted);
}

void LookAtScreens(PilotView& view) {
    LookAtBuffPanel(view);
    game::GUIManager* gui = game::GUIManager::Instance.Get();
    if (!gui) return;
    view.resultsShown = Shown(gui->SettlementScreen);
    if (!view.resultsShown && Shown(gui->RevivalScreen))
        view.revivalContinue = FindContinueButton(*gui->RevivalScreen);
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
        if (best < 0 || d < bestDistance) best = int(i), bestDistance = d;
    }
    return best;
}

GameObject* FindContinueButton(GameObject& panel) {
    if (GameObject* b = FindButtonCalling(panel, "Continue")) return b;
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
    if (health <= 4) return "HellIsClick";
    if (enemies >= 6) return "DefenseIsClick";
    return "AttackIsClick";
}

PilotView LookAt(World& world) {
    PilotView view;
    game::LevelManager* level = game::LevelManager::Instance.Get();
    LookAtPlayer(view, level);
    if (level && level->playerSpawnPoint)
        view.home = level->playerSpawnPoint->transform().position();
    for (game::Character* c : world.FindComponents<game::Character>())
        if (IsEnemy(*c)) view.enemies.push_back(c->transform().position());
    LookAtShots(view, world);
    LookAtItems(view, world);
    LookAtScreens(view);
    return view;
}

}  // namespace arena::app
