// Registration and reflected names of the navigation components.

#include "engine/nav/RegisterNavTypes.h"

#include <gtest/gtest.h>

namespace arena {
namespace {

// Registers the navigation types in a registry of its own and looks each component, its fields and
// the agent's SetDestination up by name, so a renamed or dropped name fails here. A missing type
// ends the test at once, as its fields are then looked up through the pointer.
TEST(NavTypesTest, EveryComponentIsRegisteredWithItsFields) {
    TypeRegistry registry;
    RegisterNavTypes(registry);
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    };
    for (const Case& c :
         {Case{"NavMeshAgent",
               {"speed", "acceleration", "angularSpeed", "stoppingDistance", "updateRotation"}},
          Case{"NavMeshObstacle", {"shape", "center", "size", "radius", "height", "carving"}},
          Case{"NavMeshSurface", {"layerMask"}}}) {
        const TypeInfo* t = registry.Find(c.type);
        ASSERT_NE(t, nullptr) << c.type;
        for (const char* f : c.fields) EXPECT_NE(t->FindField(f), nullptr) << c.type << "." << f;
    }
    EXPECT_NE(registry.Find("NavMeshAgent")->FindOp("SetDestination"), nullptr);
}

}  // namespace
}  // namespace arena
