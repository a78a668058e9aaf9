/*
 * Tracks which materials belong to this renderer alone, so that material() and materials() copy a
 * slot only when it is not owned yet. sharedMaterials holds the materials and owned_ marks slots
 * with weak handles, so the setters have to keep the two in step. The Resolved getters try the
 * property block, then the slot's material, then fall back to 0, white or an empty texture
 * reference.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderWorld.h"

namespace arena {

// The null test matters: an expired handle locks to null and would otherwise match an empty slot.
bool Renderer::Owns(std::size_t slot) const {
    return slot < owned_.size() && slot < sharedMaterials.size() && sharedMaterials[slot] &&
           owned_[slot].lock() == sharedMaterials[slot];
}

// `slot` must exist in sharedMaterials; owned_ is grown to match before the write.
void Renderer::Own(std::size_t slot) {
    if (owned_.size() < sharedMaterials.size()) owned_.resize(sharedMaterials.size());
    owned_[slot] = sharedMaterials[slot];
}

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials[0] = std::move(m);
    // Without this, passing in the very copy the renderer owns would leave it marked as owned,
    // since Owns compares pointers.
    if (!owned_.empty()) owned_[0].reset();
}

Renderer::MaterialPtr Renderer::material() {
    if (sharedMaterials.empty() || !sharedMaterials[0]) return nullptr;
    if (!Owns(0)) {
        sharedMaterials[0] = sharedMaterials[0]->Instantiate();
        Own(0);
    }
    return sharedMaterials[0];
}

void Renderer::SetMaterial(MaterialPtr m) {
    // This call creates slot 0 if needed and clears its mark, so Own has to come after it.
    SetSharedMaterial(std::move(m));
    if (sharedMaterials[0]) Own(0);
}

std::vector<Renderer::MaterialPtr> Renderer::materials() {
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i)
        if (sharedMaterials[i] && !Owns(i)) {
            sharedMaterials[i] = sharedMaterials[i]->Instantiate();
            Own(i);
        }
    return sharedMaterials;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> ms) {
    sharedMaterials = std::move(ms);
    owned_.clear();
}

const Material* Renderer::SlotMaterial(std::size_t slot) const {
    return slot < sharedMaterials.size() ? sharedMaterials[slot].get() : nullptr;
}

float Renderer::ResolvedFloat(const std::string& property, std::size_t slot) const {
    if (block_.HasFloat(property)) return block_.GetFloat(property);
    const Material* m = SlotMaterial(slot);
    return m ? m->GetFloat(property) : 0.0f;
}

Color Renderer::ResolvedColor(const std::string& property, std::size_t slot) const {
    if (block_.HasColor(property)) return block_.GetColor(property);
    const Material* m = SlotMaterial(slot);
    return m ? m->GetColor(property) : Color::White();
}

AssetRef Renderer::ResolvedTexture(const std::string& property, std::size_t slot) const {
    if (block_.HasTexture(property)) return block_.GetTexture(property);
    const Material* m = SlotMaterial(slot);
    return m ? m->GetTexture(property) : AssetRef{};
}

void Renderer::OnEnable() {
    RenderWorld::Get().renderers().Add(*this);
}
void Renderer::OnDisable() {
    RenderWorld::Get().renderers().Remove(*this);
}

}  // namespace arena
