/*
 * Hands the surface to the current world's Navigation to build.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/Navigation.h"

namespace arena {

void NavMeshSurface::BuildNavMesh() {
    Navigation::Of(World::Current()).BuildFor(*this);
}

}  // namespace arena
