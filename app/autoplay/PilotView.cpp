#include "app/autoplay/PilotView.h"

#include "engine/ui/Button.h"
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

void LookAtScreens(PilotView& view) {
    game::GUIManager* gui = game::GUIManager::Instance.Get();
    if (!gui) return;
    view.resultsShown = Shown(gui->SettlementScreen);
    if (!view.resultsShown && Shown(gui->RevivalScreen))
        view.revivalContinue = FindContinueButton(*gui->RevivalScreen);
}

bool CallsContinue(const Button& button) {
    for (const auto& listener : button.onClick.PersistentListeners())
        if (listener.op == "Continue") return true;
    return false;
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
    Button* named = nullptr;
    for (Button* b : panel.GetComponentsInChildren<Button>()) {
        if (CallsContinue(*b)) return &b->gameObject();
        if (!named && b->name() == "Continue") named = b;
    }
    return named ? &named->gameObject() : nullptr;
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
    for (game::PickableItem* item : world.FindComponents<game::PickableItem>())
        view.items.push_back({Ref<game::PickableItem>(item), item->transform().position()});
    LookAtScreens(view);
    return view;
}

}  // namespace arena::app
