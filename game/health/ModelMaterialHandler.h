#pragma once
// ModelMaterialHandler: swaps the material of a figure's whole model and sets material values on
// all of its renderers at once, for the blink, the dissolves and the icy glow of a freeze.
//
// Values set here are kept in the handler's own block and set, one value at a time, on every
// renderer's block, so a per-frame dissolve copies no material and no block. Our figures are built of several parts, each with its own colour (a coral
// body, a skin-toned head, dark eyes), where a figure of one textured mesh would carry its look
// in the texture: so each renderer keeps its own material as the model's look, and setting any
// part's own material puts every part's own look back. A material that keeps the figure's look
// while it changes the shading (the blink, the dissolve: its float "_TintByPart" is 1) is worn
// by each part in that part's own colour, one tinted copy per part and material, made once;
// any other material (a freeze's ice) is worn as it is by every part.

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace arena::game {

/// Material and material values for every renderer of a figure's model.
class ModelMaterialHandler : public Component {
public:
    using MaterialPtr = std::shared_ptr<Material>;

    /// Root of the figure's visible model.
    Ref<GameObject> modelObject;
    /// Every renderer under modelObject, found at creation.
    std::vector<Ref<Renderer>> modelRenderers;
    /// The material values set here, in force on every renderer.
    MaterialPropertyBlock propertyBlock;

    template <class V>
    void Reflect(V& v) {
        v.Field("modelObject", modelObject);
        v.State("modelRenderers", modelRenderers);
        v.State("propertyBlock", propertyBlock);
        v.Op("SetFloat", &ModelMaterialHandler::SetFloat);
        v.Op("SetColor", &ModelMaterialHandler::SetColor);
        v.Op("SetTexture", &ModelMaterialHandler::SetTexture);
        v.Op("SetEnable", &ModelMaterialHandler::SetEnable);
    }

    void Awake() override;
    /// Every part wears `material` (a part's own material: every part its own again).
    void SetMaterial(const MaterialPtr& material);
    void SetFloat(const std::string& nameId, float value);
    void SetColor(const std::string& nameId, Color color);
    void SetTexture(const std::string& nameId, AssetRef texture);
    /// Switches a shader keyword on each part's own material instance (its own look's copy,
    /// made on first need), so the keyword outlasts a blink or a material set meanwhile.
    void SetEnable(const std::string& keyword, bool enable);
    /// Takes a colour back out of the shared block: every part shows its own material's again.
    void ClearColor(const std::string& nameId);
    /// Puts a shader keyword back on every part as the part's own look has it (glowing eyes
    /// keep glowing after a glow set here is switched off).
    void ResetKeyword(const std::string& keyword);

    /// Whether `material` is the own look of one of the model's parts.
    bool IsOwnLook(const Material* material) const;

    /// The material value that asks for each part's own colour.
    static constexpr const char* kTintByPart = "_TintByPart";

private:
    /// Runs `set` on every renderer still alive.
    template <class F>
    void EachRenderer(F&& set);
    /// Part `i`'s own copy of its look (made on first need), or null without a renderer.
    MaterialPtr OwnInstance(std::size_t i);
    /// What part `i` wears for `material`: its own look, its tinted copy of `material`, or
    /// `material` itself.
    MaterialPtr WornBy(std::size_t i, const MaterialPtr& material);

    /// Each part's own material at creation (its look), and what it shows as its own now (the
    /// same, or its instance once a keyword was switched on it).
    std::vector<MaterialPtr> looks_, own_;
    /// Per material set here, each part's copy of it in the part's colour.
    std::map<const Material*, std::vector<MaterialPtr>> worn_;
};

}  // namespace arena::game
