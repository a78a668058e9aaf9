#pragma once
// IceSpearProjectile: a spear of ice that flies, pushes what it hits without stopping, bounces
// off walls and, at the end of its lifetime, fades its particle parts out before it goes. It
// keeps its own lifetime (_desTime) and ignores the one its weapon hands it. The first spear
// neither damages nor freezes; IceSpearProjectile2 adds the freeze.
//
// The fade: with fewer than four parts the spear just goes; otherwise every part's particles
// start black and lose alpha for 50 frames, then the spear goes. Whatever the number of parts,
// the fade covers them all, runs once, and always ends with the spear gone.

#include "engine/render/ParticleSystem.h"
#include "game/projectiles/BouncingProjectile.h"

#include <vector>

namespace arena::game {

/// The ice spear: push, impact effect, bounce and a fade-out at the end of its lifetime.
class IceSpearProjectile : public BouncingProjectile {
public:
    /// Frames the fade-out lasts.
    static constexpr int kFadeFrames = 50;
    /// Fewer parts than this and the spear goes without a fade.
    static constexpr int kFadeFromParts = 4;

    /// Emission colour a frozen figure glows in, RGBA in [0, 1].
    Color color{0.35f, 0.75f, 1, 1};
    /// Remaining lifetime, game seconds; exactly -1 never runs out.
    float _desTime = 3;
    /// The spear's particle parts, faded out at its end.
    std::vector<Ref<GameObject>> FadeObjects;
    /// Alpha (of 255) the parts lose per second while fading, 0 and up.
    float fadeSpeed = 255;

    template <class V>
    void Reflect(V& v) {
        BouncingProjectile::Reflect(v);
        v.Field("color", color);
        v.Field("_desTime", _desTime).Range(-1, 3600);
        v.Field("FadeObjects", FadeObjects);
        v.Field("fadeSpeed", fadeSpeed).Range(0, 100000);
    }

    void DestroyMeCountdown() override;
    /// The spear is fading out.
    bool fading() const { return bool(fade_); }

protected:
    void OnEnter(Collider& other) override;
    /// Pushes the figure behind `other` back and up, and leaves the impact effect.
    void Strike(Collider& other);

private:
    Routine FadeOut();
    void SetPartsAlpha(float alpha);

    RoutineHandle fade_;
};

}  // namespace arena::game
