/*
 * Makes the Animator known to the type registry under the name "Animator".
 */
#include "engine/anim/RegisterAnimTypes.h"

#include "engine/anim/Animator.h"

namespace arena {

void RegisterAnimTypes(TypeRegistry& r) {
    r.Register<Animator>("Animator");
}

}  // namespace arena
