/*
 * Builds a fixed set of afterimages in Start, then gathers dashing time in Update and activates an
 * idle image when the interval is passed. Each image's own active flag marks it as busy, so
 * nothing has to be handed back.
 */
#include "game/characters/AfterImagePool.h"

namespace arena::game {

void AfterImagePool::Start() {
    _character = Ref<Character>(transform().root()->gameObject().GetComponent<Character>());
    GameObject* pool = World::Current().CreateGameObject("[Pool]Afterimage");
    pool_ = Ref<GameObject>(pool);
    if (!prefab) return;
    for (int i = 0; i < poolSize; ++i) {
        GameObject* copy = Instantiate(*prefab, &pool->transform());
        auto* image = copy ? copy->GetComponent<AfterImage>() : nullptr;
        if (!image) continue;
        image->targetObject = targetObject;
        image->targetAnimator = targetAnimator;
        image->InitRenderer(0);
        afterImages.emplace_back(image);
    }
}

void AfterImagePool::Update() {
    if (!_character || _character->characterState != CharacterConditions::Dashing) return;
    time += Time::DeltaTime();
    if (time > interval) {
        // Starting again from zero drops the excess, so one long frame leaves at most one image.
        time = 0;
        AddAfterImage();
    }
}

void AfterImagePool::AddAfterImage() {
    // The list can be shorter than poolSize when copies failed, and a negative size counts as 0.
    const std::size_t n = std::min(afterImages.size(), std::size_t(std::max(poolSize, 0)));
    for (std::size_t i = 0; i < n; ++i)
        if (AfterImage* image = afterImages[i].Get(); image && !image->active) {
            image->Activate();
            return;
        }
}

void AfterImagePool::OnDestroy() {
    // The images live at the top of the scene; they go with the figure they follow.
    if (pool_) Destroy(pool_.Get());
}

}  // namespace arena::game
