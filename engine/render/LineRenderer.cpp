/*
 * Gives checked access to single points of a line and converts the whole line to world space.
 */
#include "engine/render/LineRenderer.h"

namespace arena {

void LineRenderer::SetPosition(int index, const Vector3& p) {
    // Tested while still signed: a negative index cast to size_t would become a huge one.
    if (index < 0 || index >= positionCount()) {
        Log::Warning("{}: LineRenderer.SetPosition({}) outside the {} points", gameObject().Path(),
                     index, positionCount());
        return;
    }
    positions[std::size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("{}: LineRenderer.GetPosition({}) outside the {} points", gameObject().Path(),
                     index, positionCount());
        return Vector3(0);
    }
    return positions[std::size_t(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions;
    std::vector<Vector3> out;
    out.reserve(positions.size());
    // Converted anew on each call, so the result follows the object as it moves.
    for (const Vector3& p : positions) out.push_back(transform().TransformPoint(p));
    return out;
}

}  // namespace arena
