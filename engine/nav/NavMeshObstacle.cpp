/*
 * Keeps one hole in the tile cache in step with the object's Transform and settings. Enabling only
 * registers the obstacle with Navigation, which then calls Refresh to carve, move or remove the
 * hole. Carving and uncarving merely queue requests in the cache, so the mesh changes once the
 * caller rebuilds it.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavRecorder.h"
#include "engine/nav/Navigation.h"

#include <DetourTileCache.h>

namespace arena {

void NavMeshObstacle::OnEnable() {
    Navigation::Of(World::Current()).Add(*this);
}

void NavMeshObstacle::OnDisable() {
    // FindSystem rather than Of, so that switching off never creates a Navigation.
    if (auto* n = World::Current().FindSystem<Navigation>()) n->Remove(*this);
}

bool NavMeshObstacle::Refresh(NavMeshData& data, NavRecorder* recorder) {
    if (!carving) {
        if (!carved_) return false;
        Uncarve(data, recorder);
        return true;
    }
    Vector3 at = transform().TransformPoint(center);
    // Measured from the last carving, not the last frame, so slow drift adds up: at 0.04 a frame
    // and a threshold of 0.1, the third frame carves anew.
    if (carved_ && glm::length(at - carvedAt_) < carvingMoveThreshold) return false;
    if (carved_) Uncarve(data, recorder);
    return Carve(data, recorder);
}

NavRequest NavMeshObstacle::Shape() const {
    const Transform& t = transform();
    const Vector3 at = t.TransformPoint(center);
    const Vector3 scale = glm::abs(t.lossyScale());
    if (shape == NavMeshObstacleShape::Box) {
        const Vector3 fwd = t.forward();
        // Boxes turn about the vertical axis only: facing +z gives a yaw of 0, facing +x a quarter
        // turn.
        return {.kind = NavRequest::Kind::AddBox,
                .at = at,
                .extents = size * scale * 0.5f,
                .yaw = std::atan2(fwd.x, fwd.z)};
    }
    // A cylinder stays round, so the larger ground scale wins: radius 0.5 under scale (2, 1, 3)
    // becomes 1.5. The cache wants its bottom, hence the shift down by half the height.
    const float r = radius * std::max(scale.x, scale.z), h = height * scale.y;
    return {.kind = NavRequest::Kind::AddCylinder,
            .at = at - Vector3(0, h * 0.5f, 0),
            .extents = {r, h, r}};
}

bool NavMeshObstacle::Carve(NavMeshData& data, NavRecorder* recorder) {
    NavRequest req = Shape();
    dtObstacleRef ref = 0;
    const dtStatus status =
        req.kind == NavRequest::Kind::AddBox
            ? data.cache().addBoxObstacle(&req.at.x, &req.extents.x, req.yaw, &ref)
            : data.cache().addObstacle(&req.at.x, req.extents.x, req.extents.y, &ref);
    if (dtStatusFailed(status)) {
        Log::Warning("{}: navigation obstacle not carved (too many obstacles?)",
                     gameObject().Path());
        return false;
    }
    ref_ = ref;
    carved_ = true;
    carvedAt_ = transform().TransformPoint(center);
    if (recorder) {
        req.obstacle = recorder->Name(ref_);
        recorder->Record(req);
    }
    return true;
}

void NavMeshObstacle::RecordCarving(NavRecorder& recorder) const {
    if (!carved_) return;
    NavRequest req = Shape();  // where it stands: within carvingMoveThreshold of the carving
    req.obstacle = recorder.Name(ref_);
    recorder.Record(req);
}

void NavMeshObstacle::Uncarve(NavMeshData& data, NavRecorder* recorder) {
    if (!carved_) return;
    // Dropped from the recorder along with the removal, because the cache may reuse the reference
    // for another obstacle.
    if (recorder)
        recorder->Record(
            {.kind = NavRequest::Kind::RemoveObstacle, .obstacle = recorder->Drop(ref_)});
    data.cache().removeObstacle(ref_);
    carved_ = false;
}

}  // namespace arena
