/*
 * Registers the physics component classes with the type registry, each under a string equal to its
 * class name. Data files refer to components by these strings, so changing one breaks the data
 * that still uses the old name.
 */
#include "engine/physics/RegisterPhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace arena {

void RegisterPhysicsTypes(TypeRegistry& r) {
    r.Register<BoxCollider>("BoxCollider");
    r.Register<SphereCollider>("SphereCollider");
    r.Register<CapsuleCollider>("CapsuleCollider");
    r.Register<MeshCollider>("MeshCollider");
    r.Register<CharacterController>("CharacterController");
    r.Register<Rigidbody>("Rigidbody");
    r.Register<FixedJoint>("FixedJoint");
}

}  // namespace arena
