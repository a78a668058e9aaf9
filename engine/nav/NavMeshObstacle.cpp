#include "engine/nav/NavMeshObstacle.h"

#include "engine/nav/NavMeshData.h"
#include "engine/nav/Navigation.h"

#include <DetourTileCache.h>

namespace arena {

void NavMeshObstacle::OnEnable() {
    Navigation::Of(World::Current()).Add(*this);
}

void NavMeshObstacle::OnDisable() {
    if (auto* n = World::Current().FindSystem<Navigation>()) n->Remove(*this);
}

bool NavMeshObstacle::Refresh(NavMeshData& data) {
    if (!carving) {
        if (!carved_) return false;
        Uncarve(data);
        return true;
    }
    Vector3 at = transform().TransformPoint(center);
    if (carved_ && glm::length(at - carvedAt_) < carvingMoveThreshold) return false;
    if (carved_) Uncarve(data);
    return Carve(data);
}

bool NavMeshObstacle::Carve(NavMeshData& data) {
    const Transform& t = transform();
    Vector3 at = t.TransformPoint(center);
    Vector3 scale = glm::abs(t.lossyScale());
    dtObstacleRef ref = 0;
    dtStatus status;
    if (shape == NavMeshObstacleShape::Box) {
        Vector3 half = size * scale * 0.5f;
        Vector3 fwd = t.forward();
        float yaw = std::atan2(fwd.x, fwd.z);
        status = data.cache().addBoxObstacle(&at.x, &half.x, yaw, &ref);
    } else {
        float r = radius * std::max(scale.x, scale.z), h = height * scale.y;
        Vector3 bottom = at - Vector3(0, h * 0.5f, 0);
        status = data.cache().addObstacle(&bottom.x, r, h, &ref);
    }
    if (dtStatusFailed(status)) {
        Log::Warning("{}: navigation obstacle not carved (too many obstacles?)",
                     gameObject().Path());
        return false;
    }
    ref_ = ref;
    carved_ = true;
    carvedAt_ = at;
    return true;
}

void NavMeshObstacle::Uncarve(NavMeshData& data) {
    if (!carved_) return;
    data.cache().removeObstacle(ref_);
    carved_ = false;
}

}  // namespace arena
