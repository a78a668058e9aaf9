/*
 * Reads the gender flags once at start; with no flag set, or no SceneManager1, the image keeps the
 * picture it already had.
 */
#include "game/frontend/GenderAvatar.h"

#include "engine/ui/Image.h"
#include "game/run/SceneManager1.h"

namespace arena::game {

void GenderAvatar::Start() {
    auto* image = GetComponent<Image>();
    const SceneManager1* choice = SceneManager1::ins.Get();
    if (!image || !choice) return;
    if (choice->male) image->sprite = male;
    if (choice->female) image->sprite = female;
}

}  // namespace arena::game
