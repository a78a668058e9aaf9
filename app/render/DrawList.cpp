/*
 * Turns mesh renderers into batches of per-instance data for the scene renderer to draw. Build
 * walks the world and BuildFrom one object's tree; both clear the old lists, pass the renderers
 * they accept to Add, and finish by moving water to the end of the opaque list. Add picks the
 * shade kind from the material and lets BatchFor find or open the matching batch. The filled lists
 * stay until the next Clear, and their batches keep the meshes alive.
 */
#include "app/render/DrawList.h"

#include "app/render/ProceduralPose.h"
#include "engine/anim/Animator.h"

#include "engine/core/Core.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace arena::app {
namespace {

glm::vec4 ToVec(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

glm::mat4 ModelMatrix(Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(m, t.lossyScale());
}

Instance InstanceOf(MeshRenderer& r) {
    Instance in;
    // The pose goes in front because it is a world-space matrix: the model matrix places the mesh
    // first, then the pose moves the result.
    in.model = ProceduralPose::Of(r.transform()) * ModelMatrix(r.transform());
    in.color = ToVec(r.ResolvedColor("_Color"));
    auto material = r.sharedMaterial();
    if (material && material->IsKeywordEnabled("_EMISSION"))
        in.emission = ToVec(r.ResolvedColor("_EmissionColor"));
    // The glow has no sweep: its third value is the glow's strength instead.
    const bool glow = material && material->shader == "Glow";
    in.params = {r.ResolvedFloat("_Level"), r.ResolvedFloat("_Intensity"),
                 r.ResolvedFloat(glow ? "_GlowStrength" : "_ScanningOffsetY"),
                 r.ResolvedFloat("_Flash")};
    return in;
}

}  // namespace

ShadeKind DrawList::KindOf(const std::string& shader) {
    if (shader == "Unlit" || shader == "Line" || shader == "Particles") return ShadeKind::Unlit;
    if (shader == "Transparent") return ShadeKind::Transparent;
    if (shader == "Dissolve") return ShadeKind::Dissolve;
    if (shader == "Glow") return ShadeKind::Glow;
    if (shader == "Shield") return ShadeKind::Shield;
    if (shader == "Water") return ShadeKind::Water;
    // Names not listed above end up as Toon, including the "Standard" that Add passes for a
    // missing material.
    return ShadeKind::Toon;
}

bool DrawList::IsBlended(ShadeKind kind) {
    return kind == ShadeKind::Transparent || kind == ShadeKind::Glow || kind == ShadeKind::Shield;
}

void DrawList::Clear() {
    opaque.clear();
    transparent.clear();
}

void DrawList::Build() {
    Clear();
    for (Renderer* r : RenderWorld::Get().renderers().Live()) {
        auto* mesh = dynamic_cast<MeshRenderer*>(r);
        if (mesh && mesh->enabled() && mesh->gameObject().activeInHierarchy()) Add(*mesh);
    }
    WaterLast();
}

void DrawList::BuildFrom(GameObject& root) {
    Clear();
    // The root's own active flag is not asked, unlike in Build, so an inactive template still
    // yields its parts.
    for (GameObject* part : Shown(root))
        for (MeshRenderer* mesh : part->GetComponents<MeshRenderer>())
            if (mesh->enabled()) Add(*mesh);
    WaterLast();
}

std::vector<GameObject*> DrawList::Shown(GameObject& root) {
    std::vector<GameObject*> out{&root};
    // The list grows while it is walked, so it is indexed: push_back may move the storage and
    // break iterators. A child that is off is not added, so its own children are not visited
    // either.
    for (std::size_t i = 0; i < out.size(); ++i) {
        Transform& t = out[i]->transform();
        for (int c = 0; c < t.childCount(); ++c)
            if (GameObject& child = t.GetChild(c)->gameObject(); child.activeSelf()) out.push_back(&child);
    }
    return out;
}

void DrawList::WaterLast() {
    // The sea lies under the island and wide as the view: drawn after the land, the depth
    // test skips the costly water shading wherever the land covers it.
    std::stable_partition(opaque.begin(), opaque.end(),
                          [](const Batch& b) { return b.kind != ShadeKind::Water; });
}

void DrawList::Add(MeshRenderer& renderer) {
    auto* filter = renderer.gameObject().GetComponent<MeshFilter>();
    // An empty mesh would otherwise open a batch with zero indices.
    if (!filter || !filter->mesh || filter->mesh->triangles.empty()) return;
    auto material = renderer.sharedMaterial();
    ShadeKind kind = KindOf(material ? material->shader : "Standard");
    // Figures are what carry an animator; only their solid toon parts are outlined, so a dying
    // (dissolving) figure and its glows and shields stay without.
    const bool outlined =
        kind == ShadeKind::Toon && renderer.gameObject().GetComponentInParent<Animator>();
    BatchFor(filter->mesh, kind, renderer.castShadows, outlined)
        .instances.push_back(InstanceOf(renderer));
}

Batch& DrawList::BatchFor(const std::shared_ptr<const Mesh>& mesh, ShadeKind kind, bool shadows,
                          bool outlined) {
    auto& list = IsBlended(kind) ? transparent : opaque;
    // The four compared values are what one draw call shares; the same mesh as Toon and as
    // Dissolve makes two batches. The returned reference lasts until the next push_back onto that
    // list.
    for (Batch& b : list)
        if (b.mesh == mesh && b.kind == kind && b.castShadows == shadows && b.outlined == outlined)
            return b;
    list.push_back(Batch{mesh, kind, shadows, outlined, {}});
    return list.back();
}

std::size_t DrawList::instanceCount() const {
    std::size_t n = 0;
    for (const Batch& b : opaque) n += b.instances.size();
    for (const Batch& b : transparent) n += b.instances.size();
    return n;
}

}  // namespace arena::app
