/*
 * Copies the template picked by the scene manager's male or female flag. Without a manager or a
 * template nothing is spawned and Model keeps its previous value.
 */
#include "game/frontend/SpawnModel.h"

#include "game/run/SceneManager1.h"

namespace arena::game {

void SpawnModel::Start() {
    const SceneManager1* choice = SceneManager1::ins.Get();
    if (!choice) return;
    if (choice->male) Spawn(male_model);
    if (choice->female) Spawn(female_model);
}

void SpawnModel::Spawn(const Ref<Character>& figure) {
    if (!figure) return;
    const Transform& here = transform();
    GameObject* copy = Instantiate(figure->gameObject(), here.position(), here.rotation());
    Model = Ref<Character>(copy->GetComponent<Character>());
}

}  // namespace arena::game
