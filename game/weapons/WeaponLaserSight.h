#pragma once
// WeaponLaserSight: the sight line beside a weapon. Every frame (while PerformRaycast) it casts
// a ray from its object along its forward, at most laserMaxDistance long, against
// laserCollistionMask, and draws its line from the object to what the ray hit, or to the ray's
// end when it hit nothing. LaserActive shows or hides the line.

#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderer.h"

namespace arena::game {

/// A ray-cast sight line drawn by the line renderer beside it.
class WeaponLaserSight : public Component {
public:
    /// Cast and draw every frame.
    bool PerformRaycast = true;
    /// Longest line, world units, above 0.
    float laserMaxDistance = 50;
    /// Layers that stop the line.
    LayerMask laserCollistionMask;
    /// The last ray hit: point, normal and distance (all 0 when it hit nothing). Its collider
    /// is not kept past the frame of the cast.
    RaycastHit _hit;
    /// The line on the same object, found at creation.
    Ref<LineRenderer> _lineRenderer;
    /// Where the last ray started, where it went and where the line ended.
    Vector3 _raycastOrigin{0};
    Vector3 _thisForward{0};
    Vector3 _destination{0};

    template <class V>
    void Reflect(V& v) {
        v.Field("PerformRaycast", PerformRaycast);
        v.Field("laserMaxDistance", laserMaxDistance).Range(0.01, 10000);
        v.Field("laserCollistionMask", laserCollistionMask);
        v.State("_lineRenderer", _lineRenderer);
        v.State("_raycastOrigin", _raycastOrigin);
        v.State("_thisForward", _thisForward);
        v.State("_destination", _destination);
        v.Op("LaserActive", &WeaponLaserSight::LaserActive);
    }

    void Awake() override { Initialization(); }
    void Update() override { ShootLaser(); }
    virtual void Initialization();
    virtual void ShootLaser();
    /// Shows (true) or hides the line.
    virtual void LaserActive(bool status);
};

}  // namespace arena::game
