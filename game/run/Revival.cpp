/*
 * Runs the revival offer, which ends in one of three ways: the count runs out, Cancel settles the
 * run, or Continue puts a new figure into the level. The flag decided_ lets only the first of them
 * act.
 */
#include "game/run/Revival.h"

#include "engine/ads/Advertisement.h"
#include "game/ai/FollowTarget.h"
#include "game/characters/Character.h"
#include "game/health/CharacterHealth.h"
#include "game/hud/UIManager.h"
#include "game/pickups/BuffManager.h"
#include "game/record/ModelPartChange.h"
#include "game/run/GameManager.h"
#include "game/run/LevelManager.h"
#include "game/run/RunTally.h"

#include <cmath>

namespace arena::game {
namespace {

Character* SpawnRevivedFigure(LevelManager& level) {
    Character* prefab = level.playerPrefab.Get();
    if (!prefab) return nullptr;
    // Falls back to the origin, where LevelManager::SpawnPlayer uses the template's own position.
    Vector3 at =
        level.playerSpawnPoint ? level.playerSpawnPoint->transform().position() : Vector3(0);
    Character* figure = Instantiate(*prefab, at, prefab->transform().rotation());
    if (figure) figure->characterState = CharacterConditions::ControlledMovement;
    return figure;
}

void PointCameraAt(Character& figure) {
    if (!UIManager::uIManager || !UIManager::uIManager->MainCamera) return;
    if (auto* follow = UIManager::uIManager->MainCamera->GetComponent<FollowTarget>())
        follow->ChanageTarget(&figure);
}

}  // namespace

void Revival::Start() {
    StartRoutine(Countdown());
}

Routine Revival::Countdown() {
    // Game time stands still from here on, which is why the count below uses real time.
    Time::SetTimeScale(0);
    // The count holds while an advertisement shows: a revival behind a rewarded advertisement
    // is not lost to the time spent watching it.
    double left = kOfferSeconds, last = Time::RealTimeExact();
    while (left > 0) {
        co_await NextFrame();
        const double now = Time::RealTimeExact();
        if (!Advertisement::isShowing()) left -= now - last;
        // Moves on even during an advertisement, so its time is dropped, not charged afterwards:
        // 20 s of it leave the count unchanged.
        last = now;
        --CountDown;
        // The last step can take left below 0; max then shows 0.
        if (Number) Number->text = fmt::format("{:.0f}", std::max(0.0, std::round(left)));
    }
    EndRun();
}

void Revival::EndRun() {
    // Also covers a countdown that reaches its end after Cancel or Continue.
    if (decided_) return;
    decided_ = true;
    gameObject().SetActive(false);
    if (GameManager::Instance) GameManager::Instance->Settlement();
}

void Revival::Cancel() {
    if (decided_) return;
    decided_ = true;
    if (GameManager::Instance) GameManager::Instance->Settlement();
    gameObject().SetActive(false);
}

void Revival::Continue() {
    // Without a level manager the offer stays undecided, so the countdown can still end the run.
    if (decided_ || !LevelManager::Instance) return;
    decided_ = true;
    LevelManager& level = *LevelManager::Instance.get();
    Time::SetTimeScale(1);
    gameObject().SetActive(false);
    Character* figure = SpawnRevivedFigure(level);
    if (!figure) return;
    PointCameraAt(*figure);
    // Later lookups of the player must find the new figure, not the fallen one.
    level.playerCharacter = Ref<Character>(figure);
    auto* health = figure->GetComponent<CharacterHealth>();
    if (health && RunTally::Instance) RunTally::Instance->Follow(*health);
    if (health) health->OnDeath.AddListener(&level, &LevelManager::PLayerRevivalDeath);
    ArmWithWeapon(*figure, ModelPartChange::RealWeapon.Get());
    if (health) {
        health->currentHealth = CharacterHealth::kHealCap;
        health->UpdateHealthBar();
    }
    if (BuffManager::Instance) BuffManager::Instance->StopAll();
}

}  // namespace arena::game
