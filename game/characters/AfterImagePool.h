#pragma once
// AfterImagePool: the dash trail. On its first frame it makes poolSize afterimages under a
// "[Pool]Afterimage" object at the top of the scene; while its figure is Dashing it counts
// dashing time and leaves an afterimage each time more than `interval` has gathered. The count
// carries over between dashes; when every image is still fading, none is left.

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "game/characters/AfterImage.h"
#include "game/characters/Character.h"

#include <vector>

namespace arena::game {

/// A pool of afterimages left behind a dashing figure.
class AfterImagePool : public Component {
public:
    /// The object whose pose is copied (the figure's model) and its animator.
    Ref<GameObject> targetObject;
    Ref<Animator> targetAnimator;
    /// The template of one afterimage (an AfterImage with an animator and renderers).
    Ref<GameObject> prefab;
    /// Afterimages made, 1 and up.
    int poolSize = 10;
    /// The afterimages, in the order they were made.
    std::vector<Ref<AfterImage>> afterImages;
    /// Game seconds of dashing between two afterimages, 0 and up.
    float interval = 0.5f;
    /// Dashing time gathered since the last afterimage, game seconds.
    float time = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("targetObject", targetObject);
        v.Field("targetAnimator", targetAnimator);
        v.Field("prefab", prefab);
        v.Field("poolSize", poolSize).Range(1, 1000);
        v.State("afterImages", afterImages);
        v.Field("interval", interval).Range(0, 3600);
        v.State("time", time);
        v.Op("AddAfterImage", &AfterImagePool::AddAfterImage);
    }

    void Start() override;
    void Update() override;
    /// Shows the first image not fading, if there is one.
    void AddAfterImage();
    void OnDestroy() override;

private:
    Ref<Character> _character;
    /// The "[Pool]Afterimage" object holding the images.
    Ref<GameObject> pool_;
};

}  // namespace arena::game
