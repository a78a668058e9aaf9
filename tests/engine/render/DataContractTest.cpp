// The field names and value forms that scene and template files use for the render, animation,
// audio and advertising components: each is read as the loader reads it and written back.
// Numbers are chosen exact in binary, so a written value equals the text it was read from.

#include "engine/ads/RegisterAdsTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include "support/NoReferences.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

// All three are plain text: type and field are looked up by name in the registry, and json goes
// through Json::parse. A string value therefore carries its own quotes inside the raw literal, as
// in R"("Soft")".
struct FieldCase {
    const char* type;
    const char* field;
    const char* json;
};

// The parsed input is also the expected output, so a row must spell its value in the form the
// writer produces. A field may take several rows to cover its forms: mesh is read once as an asset
// name and once as an inline primitive.
const FieldCase kFields[] = {
    {"MeshFilter", "mesh", R"("asset:meshes/Capsule")"},
    {"MeshFilter", "mesh", R"({"primitive": "cylinder", "radius": 0.1, "height": 0.6})"},
    {"MeshRenderer", "materials", R"(["asset:materials/Toon", "asset:materials/Default"])"},
    {"MeshRenderer", "castShadows", "false"},
    {"SkinnedMeshRenderer", "sharedMesh", R"("asset:meshes/Capsule")"},
    {"LineRenderer", "positions", "[[0, 1, 0], [0, 1, 50]]"},
    {"LineRenderer", "startWidth", "0.25"},
    {"LineRenderer", "useWorldSpace", "false"},
    {"ParticleSystem", "startColor", "[0, 0, 0, 0.5]"},
    {"ParticleSystem", "rateOverTime", "40"},
    {"ParticleSystem", "bursts", R"([{"time": 0, "count": 12, "cycles": 1, "interval": 0.125}])"},
    {"ParticleSystem", "stopAction", R"("Destroy")"},
    {"ParticleSystem", "simulationSpace", R"("World")"},
    {"Light", "type", R"("Spot")"},
    {"Light", "shadows", R"("Soft")"},
    {"Animator", "controller", R"("asset:animators/Character")"},
    {"Animator", "speed", "0"},
    {"AudioSource", "clip", R"("asset:clips/GameMusic")"},
    {"AudioSource", "outputAudioMixerGroup", R"("Music")"},
    {"AudioSource", "loop", "true"},
};

// WithParamInterface adds only the parameter, because WorldTestContext already brings in the test
// base class. Each row gets its own fixture and so a newly filled registry.
class DataContract : public WorldTestContext, public ::testing::WithParamInterface<FieldCase> {
protected:
    TypeRegistry registry;
    void SetUp() override {
        RegisterRenderTypes(registry);
        RegisterAnimTypes(registry);
        RegisterAudioTypes(registry);
        RegisterAdsTypes(registry);
    }
};

TEST_P(DataContract, FieldReadsAndWritesBack) {
    const FieldCase& c = GetParam();
    const TypeInfo* type = registry.Find(c.type);
    // Both lookups use ASSERT since the pointers are dereferenced further down; a misspelled name
    // ends this row only.
    ASSERT_NE(type, nullptr) << c.type << " is registered by its class name";
    const FieldInfo* field = type->FindField(c.field);
    ASSERT_NE(field, nullptr) << c.type << "." << c.field;
    Component* component = Make("Holder")->AddComponent(*type);
    NoReferences ctx;
    Json value = Json::parse(c.json);
    // Reading and writing go through the field's ops on a raw address inside the component, so one
    // test body serves fields of any type.
    field->ops->read(type->FieldAddress(component, *field), value, ctx);
    EXPECT_EQ(field->ops->write(type->FieldAddress(component, *field)), value);
}

// The index keeps test names unique, which GoogleTest requires: the first two rows become
// MeshFilter_mesh_0 and MeshFilter_mesh_1.
INSTANTIATE_TEST_SUITE_P(Fields, DataContract, ::testing::ValuesIn(kFields), [](const auto& info) {
    return std::string(info.param.type) + "_" + info.param.field + "_" + std::to_string(info.index);
});

}  // namespace
}  // namespace arena::test
