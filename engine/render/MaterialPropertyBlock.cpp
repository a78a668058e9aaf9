#include "engine/render/MaterialPropertyBlock.h"

namespace arena {

float MaterialPropertyBlock::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Color MaterialPropertyBlock::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::Clear() : it->second;
}

AssetRef MaterialPropertyBlock::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? AssetRef{} : it->second;
}

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    colors_.clear();
    textures_.clear();
}

void FieldTraits<MaterialPropertyBlock>::Read(MaterialPropertyBlock& v, const Json& j,
                                              ReadContext& ctx) {
    if (!j.is_object())
        field_detail::Mismatch("a value block {\"floats\", \"colors\", \"textures\"}", j);
    MaterialPropertyBlock b;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, AssetRef> textures;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "floats")
            FieldTraits<std::map<std::string, float>>::Read(floats, *it, ctx);
        else if (it.key() == "colors")
            FieldTraits<std::map<std::string, Color>>::Read(colors, *it, ctx);
        else if (it.key() == "textures")
            FieldTraits<std::map<std::string, AssetRef>>::Read(textures, *it, ctx);
        else
            throw FieldError("a value block has no \"" + it.key() + "\"");
    }
    for (auto& [k, x] : floats) b.SetFloat(k, x);
    for (auto& [k, x] : colors) b.SetColor(k, x);
    for (auto& [k, x] : textures) b.SetTexture(k, x);
    v = b;
}

Json FieldTraits<MaterialPropertyBlock>::Write(const MaterialPropertyBlock& v) {
    return {{"floats", FieldTraits<std::map<std::string, float>>::Write(v.floats())},
            {"colors", FieldTraits<std::map<std::string, Color>>::Write(v.colors())},
            {"textures", FieldTraits<std::map<std::string, AssetRef>>::Write(v.textures())}};
}

}  // namespace arena
