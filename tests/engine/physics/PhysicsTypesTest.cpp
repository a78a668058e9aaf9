// Registration and reflected names of the physics components, and layer masks in data files.

#include "engine/content/ProjectSettings.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RegisterPhysicsTypes.h"

#include <gtest/gtest.h>

namespace arena {
namespace {

// Checks how physics types appear to data files: the registry must know each component by its
// class name and listed fields, and a layer mask must load from a number or a list of layer names.
// Each TypeCase becomes a test of its own with a fresh registry, so the cases share nothing. The
// mask test calls the field reader directly, through a small context that looks layer names up in
// the project settings and drops object references.
struct TypeCase {
    const char* type;
    std::vector<const char*> fields;
};

class PhysicsTypesTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(PhysicsTypesTest, IsRegisteredByClassNameWithItsFields) {
    TypeRegistry registry;
    RegisterPhysicsTypes(registry);
    const TypeInfo* t = registry.Find(GetParam().type);
    ASSERT_NE(t, nullptr) << GetParam().type;
    for (const char* f : GetParam().fields)
        EXPECT_NE(t->FindField(f), nullptr) << GetParam().type << "." << f;
}

INSTANTIATE_TEST_SUITE_P(
    Components, PhysicsTypesTest,
    ::testing::Values(
        TypeCase{"BoxCollider", {"center", "size", "isTrigger"}},
        TypeCase{"SphereCollider", {"center", "radius", "isTrigger"}},
        TypeCase{"CapsuleCollider", {"center", "radius", "height", "direction", "isTrigger"}},
        TypeCase{"MeshCollider", {"vertices", "triangles", "isTrigger"}},
        TypeCase{"CharacterController", {"center", "radius", "height", "stepOffset", "slopeLimit"}},
        TypeCase{"Rigidbody",
                 {"mass", "useGravity", "isKinematic", "velocity", "angularVelocity",
                  "collisionDetectionMode"}},
        TypeCase{"FixedJoint", {"connectedBody"}}),
    [](const auto& info) { return std::string(info.param.type); });

class FakeContext final : public ReadContext {
public:
    void Reference(const std::string&, const RefExpect&, std::function<void(Object*)>) override {}
    int LayerIndex(const std::string& name) const override {
        return ProjectSettings::Current().LayerIndex(name);
    }
};

TEST(LayerMaskFieldTest, ReadsBitsOrLayerNamesAndRefusesUnknownNames) {
    FakeContext ctx;
    LayerMask m;
    FieldTraits<LayerMask>::Read(m, Json(5), ctx);
    EXPECT_EQ(m.value, 5u);
    FieldTraits<LayerMask>::Read(m, Json::parse(R"(["Enemy", "Wall"])"), ctx);
    // Enemy is layer 10 and Wall layer 12, giving 1024 + 4096 = 5120. The 5 read before must be
    // replaced, not added to.
    EXPECT_EQ(m.value, (1u << 10) | (1u << 12));
    EXPECT_THROW(FieldTraits<LayerMask>::Read(m, Json::parse(R"(["Nowhere"])"), ctx), FieldError);
    // Enemy is a known layer, but a bare string is refused: names have to come in a list.
    EXPECT_THROW(FieldTraits<LayerMask>::Read(m, Json("Enemy"), ctx), FieldError);
}

}  // namespace
}  // namespace arena
