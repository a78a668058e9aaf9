/*
 * Recasts a ray each frame and stretches a two-point line along it, keeping the origin, direction
 * and end in members. Drawing and toggling are skipped when Initialization found no line renderer.
 */
#include "game/weapons/WeaponLaserSight.h"

#include "engine/physics/Physics.h"

namespace arena::game {

void WeaponLaserSight::Initialization() {
    _lineRenderer = GetComponent<LineRenderer>();
}

void WeaponLaserSight::ShootLaser() {
    if (!PerformRaycast) return;
    _raycastOrigin = transform().position();
    _thisForward = transform().forward();
    auto hit = Physics::Raycast(_raycastOrigin, _thisForward, laserMaxDistance, laserCollistionMask);
    _hit = hit.value_or(RaycastHit{});
    // Cleared so that _hit does not go on referring to an object that may since be destroyed.
    _hit.collider = nullptr;
    _destination = hit ? hit->point : _raycastOrigin + _thisForward * laserMaxDistance;
    if (LineRenderer* line = _lineRenderer.Get()) {
        // Both points are world positions, so the line must not apply its own transform to them.
        line->useWorldSpace = true;
        const Vector3 points[] = {_raycastOrigin, _destination};
        line->SetPositions(points);
    }
}

void WeaponLaserSight::LaserActive(bool status) {
    if (_lineRenderer) _lineRenderer->SetEnabled(status);
}

}  // namespace arena::game
