#pragma once
// Spawns copies of a template at a fixed interval, each removed after a lifetime: ambient
// effects, test scenes and the sandbox demo.

#include "engine/core/Core.h"

namespace arena {

/// Spawns `prefab` every `interval` seconds at this object, up to `maxAlive` at once.
class Spawner : public Component {
public:
    /// The template to copy.
    Ref<GameObject> prefab;
    /// Game seconds between spawns, above 0.
    float interval = 1;
    /// Game seconds before the first spawn, up to 3600; below 0 (to -1) waits one interval.
    float delay = -1;
    /// Game seconds each copy lives; -1 keeps it.
    float lifetime = -1;
    /// Most copies alive at once; 0 is no limit.
    int maxAlive = 0;
    /// Largest random offset per axis around this object's position; with none, no random number
    /// is drawn, so a spawner placed at a fixed point leaves the game's random sequence alone.
    Vector3 spread{0};
    /// Copies made so far (run time).
    int spawned = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("prefab", prefab);
        v.Field("interval", interval).Range(0.001, 3600);
        v.Field("delay", delay).Range(-1, 3600);
        v.Field("lifetime", lifetime).Range(-1, 3600);
        v.Field("maxAlive", maxAlive).Range(0, 10000);
        v.Field("spread", spread);
        v.State("spawned", spawned);
        v.Op("SpawnOne", &Spawner::SpawnOne);
    }

    void Start() override;
    /// Spawns one copy now, unless `maxAlive` copies are alive.
    void SpawnOne();
    int AliveCount();

private:
    Routine Loop();
    std::vector<Ref<GameObject>> alive_;
};

}  // namespace arena
