#pragma once
// DrawList: one frame's opaque and transparent geometry, gathered from the RenderWorld and
// grouped into instanced batches. Every mesh renderer sharing a mesh and a shader kind becomes
// one instance of one batch, so a hundred identical enemies cost one draw call. Built on the
// CPU only, so the grouping is tested headless without a GL context.

#include "engine/core/Math.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace arena {
class GameObject;
class Mesh;
class MeshRenderer;
}  // namespace arena

namespace arena::app {

/// How a surface is shaded; picked from the material's shader name.
enum class ShadeKind { Toon, Unlit, Transparent, Dissolve, Glow, Shield, Water };

/// The per-instance values the shaders read (one vertex-attribute record per instance).
struct Instance {
    glm::mat4 model{1};
    /// "_Color", RGBA.
    glm::vec4 color{1};
    /// "_EmissionColor" when the "_EMISSION" keyword is on, else black.
    glm::vec4 emission{0, 0, 0, 0};
    /// x "_Level" (dissolve), y "_Intensity" (afterimage glow), z "_ScanningOffsetY" (shield)
    /// or "_GlowStrength" (glow), w "_Flash" (a hit's white flash, 0 to 1).
    glm::vec4 params{0};
};

/// Instances of one mesh drawn with one shade kind, in one draw call.
struct Batch {
    std::shared_ptr<const Mesh> mesh;
    ShadeKind kind = ShadeKind::Toon;
    bool castShadows = true;
    /// Part of an animated figure (a renderer under an Animator): it gets a dark outline.
    bool outlined = false;
    std::vector<Instance> instances;
};

class DrawList {
public:
    /// Opaque batches (toon, unlit, dissolve; water last, under everything), then blended ones.
    std::vector<Batch> opaque;
    std::vector<Batch> transparent;

    /// Gathers every live mesh renderer of the current world.
    void Build();
    /// Gathers the enabled mesh renderers of `root`'s tree as it would show once active (a
    /// template's root is inactive; parts switched off below it stay out).
    void BuildFrom(GameObject& root);
    /// `root` and every object below it whose own active flags up to `root` are all set.
    static std::vector<GameObject*> Shown(GameObject& root);
    void Clear();
    std::size_t instanceCount() const;

    static ShadeKind KindOf(const std::string& shader);
    static bool IsBlended(ShadeKind kind);

private:
    void Add(MeshRenderer& renderer);
    void WaterLast();
    Batch& BatchFor(const std::shared_ptr<const Mesh>& mesh, ShadeKind kind, bool shadows,
                    bool outlined);
};

}  // namespace arena::app
