/*
 * Gathers the renderers under a model, records the material each one starts with, and then changes
 * what they show in two ways. Whole materials go through SetMaterial, which asks WornBy what each
 * part should wear; floats, colours and textures go into property blocks and leave the materials
 * alone. looks_ keeps the starting materials, while own_ moves to a private copy once OwnInstance
 * makes one for a keyword change. Index i means the same part in modelRenderers, looks_, own_ and
 * each filled list in worn_, so these must stay in step.
 */
#include "game/health/ModelMaterialHandler.h"

#include <algorithm>

namespace arena::game {
namespace {

// Multiplies channel by channel: white leaves the other colour as it is, and 0.5 with 0.5 gives
// 0.25.
Color Tint(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void ModelMaterialHandler::Awake() {
    propertyBlock.Clear();
    modelRenderers.clear();
    looks_.clear();
    own_.clear();
    worn_.clear();
    if (!modelObject) {
        Log::Warning("Model Object Is Null!");
        return;
    }
    for (Renderer* r : modelObject->GetComponentsInChildren<Renderer>(true)) {
        modelRenderers.emplace_back(r);
        looks_.push_back(r->sharedMaterial());
    }
    own_ = looks_;
}

// Both lists are searched because a caller may hold a part's material from before or after its
// private copy was made. Null is not a look here, so WornBy tests for it separately.
bool ModelMaterialHandler::IsOwnLook(const Material* material) const {
    auto same = [material](const MaterialPtr& m) { return m.get() == material; };
    return material && (std::any_of(looks_.begin(), looks_.end(), same) ||
                        std::any_of(own_.begin(), own_.end(), same));
}

ModelMaterialHandler::MaterialPtr ModelMaterialHandler::WornBy(std::size_t i,
                                                               const MaterialPtr& material) {
    if (!material || IsOwnLook(material.get())) return own_[i];
    if (material->GetFloat(kTintByPart) == 0) return material;
    std::vector<MaterialPtr>& copies = worn_[material.get()];
    if (copies.empty()) copies.resize(modelRenderers.size());
    // Filled part by part on first use, so a repeated blink reuses its copies instead of making
    // new ones.
    if (!copies[i]) {
        copies[i] = material->Instantiate();
        if (const Material* look = own_[i].get()) {
            copies[i]->SetMainColor(Tint(material->color(), look->color()));
            // The part's texture fills in only where the material brings none; a texture of the
            // material's own is kept.
            if (copies[i]->mainTexture().empty()) copies[i]->SetMainTexture(look->mainTexture());
        }
    }
    return copies[i];
}

void ModelMaterialHandler::SetMaterial(const MaterialPtr& material) {
    if (modelRenderers.empty()) {
        Log::Warning("Renderers Length Is 0!");
        return;
    }
    // A renderer destroyed since Awake is passed over but keeps its place, so the indices of the
    // others do not shift.
    for (std::size_t i = 0; i < modelRenderers.size(); ++i)
        if (Renderer* r = modelRenderers[i].Get()) r->SetSharedMaterial(WornBy(i, material));
}

template <class F>
void ModelMaterialHandler::EachRenderer(F&& set) {
    for (const Ref<Renderer>& r : modelRenderers)
        if (r) set(*r);
}

void ModelMaterialHandler::SetFloat(const std::string& nameId, float value) {
    if (modelRenderers.empty()) return;
    propertyBlock.SetFloat(nameId, value);
    EachRenderer([&](Renderer& r) { r.SetBlockFloat(nameId, value); });
}

void ModelMaterialHandler::SetColor(const std::string& nameId, Color color) {
    if (modelRenderers.empty()) return;
    propertyBlock.SetColor(nameId, color);
    EachRenderer([&](Renderer& r) { r.SetBlockColor(nameId, color); });
}

void ModelMaterialHandler::SetTexture(const std::string& nameId, AssetRef texture) {
    if (modelRenderers.empty()) return;
    propertyBlock.SetTexture(nameId, texture);
    EachRenderer([&](Renderer& r) { r.SetBlockTexture(nameId, texture); });
}

ModelMaterialHandler::MaterialPtr ModelMaterialHandler::OwnInstance(std::size_t i) {
    Renderer* r = modelRenderers[i].Get();
    if (!r || !own_[i]) return nullptr;
    if (own_[i] != looks_[i]) return own_[i];  // the part's copy, made before
    // The part's first copy of its look, worn at once when the look is what it shows.
    own_[i] = r->sharedMaterial() == own_[i] ? r->material() : own_[i]->Instantiate();
    return own_[i];
}

void ModelMaterialHandler::SetEnable(const std::string& keyword, bool enable) {
    // On the part's own look, whatever it wears now: a blink under way shows the keyword as
    // soon as the look comes back.
    for (std::size_t i = 0; i < modelRenderers.size(); ++i) {
        MaterialPtr own = OwnInstance(i);
        if (!own) continue;
        if (enable)
            own->EnableKeyword(keyword);
        else
            own->DisableKeyword(keyword);
    }
}

void ModelMaterialHandler::ClearColor(const std::string& nameId) {
    if (modelRenderers.empty()) return;
    propertyBlock.RemoveColor(nameId);
    EachRenderer([&](Renderer& r) { r.RemoveBlockColor(nameId); });
}

void ModelMaterialHandler::ResetKeyword(const std::string& keyword) {
    for (std::size_t i = 0; i < modelRenderers.size(); ++i) {
        if (!looks_[i] || !own_[i]) continue;
        const bool look = looks_[i]->IsKeywordEnabled(keyword);
        // Compared before a copy is asked for: a part still on its starting material matches
        // itself, so it goes on sharing that material.
        if (own_[i]->IsKeywordEnabled(keyword) == look) continue;
        MaterialPtr own = OwnInstance(i);
        if (look)
            own->EnableKeyword(keyword);
        else
            own->DisableKeyword(keyword);
    }
}

}  // namespace arena::game
