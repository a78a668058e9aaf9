/*
 * Enters the navigation components in a type registry, each under the string that data files name
 * it by.
 */
#include "engine/nav/RegisterNavTypes.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace arena {

void RegisterNavTypes(TypeRegistry& r) {
    r.Register<NavMeshAgent>("NavMeshAgent");
    r.Register<NavMeshObstacle>("NavMeshObstacle");
    r.Register<NavMeshSurface>("NavMeshSurface");
}

}  // namespace arena
