#pragma once
// Renderer: what mesh, skinned mesh and line renderers share: their materials, per-renderer
// material values and shadow flags. Disabling the component hides it.
//
// `sharedMaterial` is the asset as it is, shared with every renderer using it; changing it
// changes them all. `material()` gives this renderer its own copy ("<name> (Instance)") the
// first time it is asked for and that same copy afterwards, so changes stay on this renderer.
// Assigning a material with SetMaterial makes it this renderer's own (no further copy is made);
// SetSharedMaterial puts back a shared one.
//
// The property block (SetPropertyBlock) is this renderer's, not its material's: it overrides
// the material's values of the same names and stays in force across material changes.

#include "engine/content/AssetLibrary.h"
#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <vector>

namespace arena {

class Renderer : public Component {
public:
    using MaterialPtr = std::shared_ptr<Material>;

    /// Material slots, one per sub-mesh (slot 0 for a whole mesh); "materials" in data files.
    std::vector<MaterialPtr> sharedMaterials;
    /// Casts shadows from lights that draw them.
    bool castShadows = true;
    bool receiveShadows = true;

    template <class V>
    void Reflect(V& v) {
        v.Field("materials", sharedMaterials);
        v.Field("castShadows", castShadows);
        v.Field("receiveShadows", receiveShadows);
    }

    MaterialPtr sharedMaterial() const {
        return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
    }
    void SetSharedMaterial(MaterialPtr m);
    /// This renderer's own copy of slot 0, made on first use; null without any material.
    MaterialPtr material();
    void SetMaterial(MaterialPtr m);
    /// Own copies of every slot.
    std::vector<MaterialPtr> materials();
    void SetSharedMaterials(std::vector<MaterialPtr> ms);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    /// Set or take out one value of this renderer's block, leaving its other values as they are:
    /// a per-frame effect changes the one value it animates without copying the block.
    void SetBlockFloat(const std::string& name, float value) { block_.SetFloat(name, value); }
    void SetBlockColor(const std::string& name, const Color& value) { block_.SetColor(name, value); }
    void SetBlockTexture(const std::string& name, const AssetRef& texture) {
        block_.SetTexture(name, texture);
    }
    void RemoveBlockColor(const std::string& name) { block_.RemoveColor(name); }
    /// Replaces `out` with this renderer's block (empty if none was set).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    /// What is drawn for slot `slot`: the block's value if it has one, else the material's.
    float ResolvedFloat(const std::string& property, std::size_t slot = 0) const;
    Color ResolvedColor(const std::string& property, std::size_t slot = 0) const;
    AssetRef ResolvedTexture(const std::string& property, std::size_t slot = 0) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    const Material* SlotMaterial(std::size_t slot) const;
    bool Owns(std::size_t slot) const;
    void Own(std::size_t slot);
    /// The copies this renderer made or was given as its own, per slot. A slot counts as owned
    /// only while it still holds that very material, so a data load or a direct write to
    /// `sharedMaterials` can never make the renderer edit a shared asset. Not reflected: a
    /// clone shares the source's materials and makes its own copies when it needs them.
    std::vector<std::weak_ptr<Material>> owned_;
    MaterialPropertyBlock block_;
};

}  // namespace arena
