#pragma once
// SpawnModel: the menu's figure of the chosen gender, made from the player's own template at
// this object's place. A figure outside a run stays in its first condition and does not move.

#include "engine/core/Core.h"
#include "game/characters/Character.h"

namespace arena::game {

/// Spawns the chosen gender's figure when it starts.
class SpawnModel : public Component {
public:
    /// The character of the spawned menu figure.
    static inline ClassWide<Ref<Character>> Model;

    /// The two figures' templates.
    Ref<Character> male_model;
    Ref<Character> female_model;
    /// Not used.
    Ref<GameObject> spawnpoint;

    template <class V>
    void Reflect(V& v) {
        v.Field("male_model", male_model);
        v.Field("female_model", female_model);
        v.Field("spawnpoint", spawnpoint);
    }

    void Start() override;

private:
    void Spawn(const Ref<Character>& figure);
};

}  // namespace arena::game
