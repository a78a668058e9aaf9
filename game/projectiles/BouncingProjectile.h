#pragma once
// BouncingProjectile: the bounce step, shared by every projectile that turns off walls (the
// ice spears, the bow's arrow and the fan's blade, the bouncy shot, the laser bolt, the
// bouncing mine), and the flight of the kinds that outlive their hits.
//
// The bounce step: after every frame the probe's start is put half a probe length behind the
// projectile; when the projectile meets an object on `bouncyLayer`, a ray from there along the
// flight, one probe long, finds the surface, and the flight is mirrored about its normal (a ray
// that finds nothing leaves the direction as it was, made unit length).
//
// The flight: a projectile that survives its hits must meet each collider once each time the
// collider enters its volume, not once per frame it stays inside, and it must meet walls that
// are not its targets to bounce off them. So it keeps the colliders its volume is in: every
// frame it moves and looks at where its sphere passes (samples no further apart than its
// radius, so nothing is skipped at speed), and each collider on its target or bounce layers
// that was not inside before has entered: OnEnter runs for it. Things that walk into a
// standing projectile are met the same way. The physics step's trigger reports are not used.

#include "engine/physics/RaycastHit.h"
#include "game/projectiles/Projectile.h"

#include <vector>

namespace arena::game {

/// A projectile with the bounce step and the flight that meets each collider once per entry.
class BouncingProjectile : public Projectile {
public:
    /// Length of the bounce probe ray, world units, above 0.
    float bounceRaycastLenght = 1;
    /// Layers the projectile bounces off.
    LayerMask bouncyLayer;
    /// Start of the bounce probe: half a probe behind the projectile after the last frame.
    Vector3 _positionLastFrame{0};
    /// Flight direction after the last bounce.
    Vector3 _reflectedDirection{0};

    template <class V>
    void Reflect(V& v) {
        Projectile::Reflect(v);
        v.Field("bounceRaycastLenght", bounceRaycastLenght).Range(0.001, 1000);
        v.Field("bouncyLayer", bouncyLayer);
        v.State("_positionLastFrame", _positionLastFrame);
        v.State("_reflectedDirection", _reflectedDirection);
    }

    /// The flight, the lifetime, then the bounce probe's start for the next frame.
    void Update() override;
    /// Not used: the flight meets colliders itself (see above).
    void OnTriggerEnter(Collider&) override {}
    /// The bounce step for an object the projectile met: off it when it is on bouncyLayer.
    virtual void Colliding(GameObject& other);
    /// Mirrors the flight about the normal of `hit` (a zero normal keeps it) and turns to it.
    virtual void Bounce(const RaycastHit& hit);

    /// Colliders the volume is in now, first met first.
    const std::vector<Ref<Collider>>& inside() const { return inside_; }

protected:
    /// The trigger-entry handler: `other` has just entered the projectile's volume.
    virtual void OnEnter(Collider& other) = 0;
    /// One frame of the flight (see above).
    void Movement() override;
    /// Puts the bounce probe's start half a probe behind the projectile.
    void PlaceProbe();

private:
    /// Meets what the volume touches at `at`, adding it to `now`; false once a meeting ended
    /// the projectile or turned it.
    bool MeetAt(const Vector3& at, std::vector<Ref<Collider>>& now);
    bool Inside(const Collider& c) const;

    std::vector<Ref<Collider>> inside_;
    bool probePlaced_ = false;
    /// The last frame's path ran to its end, its last sample at lastSample_.
    bool metAll_ = false;
    Vector3 lastSample_{0};
};

}  // namespace arena::game
