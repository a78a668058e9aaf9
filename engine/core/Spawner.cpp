/*
 * Start launches an endless routine that waits, spawns and waits again, while alive_ holds
 * references to the copies so that the cap counts only those still there.
 */
#include "engine/core/Spawner.h"

namespace arena {

void Spawner::Start() {
    StartRoutine(Loop());
}

Routine Spawner::Loop() {
    co_await WaitForSeconds(delay >= 0 ? delay : std::max(interval, 1e-3f));
    // interval is read afresh each round, so a change applies from the next wait.
    for (;;) {
        SpawnOne();
        co_await WaitForSeconds(std::max(interval, 1e-3f));
    }
}

int Spawner::AliveCount() {
    std::erase_if(alive_, [](const Ref<GameObject>& r) { return !r; });
    return int(alive_.size());
}

void Spawner::SpawnOne() {
    // At the cap this turn is skipped, not queued for later.
    if (!prefab || (maxAlive > 0 && AliveCount() >= maxAlive)) return;
    Vector3 offset{0};
    // One non-zero axis is enough to draw three numbers, the zero axes included.
    if (spread != Vector3(0))
        offset = {Random::Range(-spread.x, spread.x), Random::Range(-spread.y, spread.y),
                  Random::Range(-spread.z, spread.z)};
    GameObject* copy =
        Instantiate(*prefab, transform().position() + offset, transform().rotation());
    alive_.emplace_back(copy);
    ++spawned;
    Log::Info("{} spawned {} #{} at ({:.2f}, {:.2f}, {:.2f})", gameObject().name, copy->name,
              spawned, copy->transform().position().x, copy->transform().position().y,
              copy->transform().position().z);
    if (lifetime >= 0) Destroy(copy, lifetime);
}

}  // namespace arena
