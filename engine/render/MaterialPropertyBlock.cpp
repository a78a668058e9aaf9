/*
 * Reads values from a property block with defaults for missing names, and converts whole blocks to
 * and from JSON. Reading collects each section in a map, then fills a fresh block through its
 * setters, which keep the names sorted.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace arena {

float MaterialPropertyBlock::GetFloat(const std::string& name) const {
    const float* v = floats_.Find(name);
    return v ? *v : 0.0f;
}

Color MaterialPropertyBlock::GetColor(const std::string& name) const {
    const Color* v = colors_.Find(name);
    // Clear black here, whereas Material::GetColor gives white for an unset colour; call HasColor
    // before using the result as a tint.
    return v ? *v : Color::Clear();
}

AssetRef MaterialPropertyBlock::GetTexture(const std::string& name) const {
    const AssetRef* v = textures_.Find(name);
    return v ? *v : AssetRef{};
}

void MaterialPropertyBlock::Clear() {
    floats_.Clear();
    colors_.Clear();
    textures_.Clear();
}

void FieldTraits<MaterialPropertyBlock>::Read(MaterialPropertyBlock& v, const Json& j,
                                              ReadContext& ctx) {
    if (!j.is_object())
        field_detail::Mismatch("a value block {\"floats\", \"colors\", \"textures\"}", j);
    // Filled apart from `v`, so a FieldError partway through leaves the caller's block as it was.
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
    // Replaces the whole block: values `v` held before that are not in the JSON are gone, not
    // merged.
    v = b;
}

// Writes all three sections even when empty; Read also accepts a block with some left out.
Json FieldTraits<MaterialPropertyBlock>::Write(const MaterialPropertyBlock& v) {
    return {{"floats", FieldTraits<std::map<std::string, float>>::Write(v.floats())},
            {"colors", FieldTraits<std::map<std::string, Color>>::Write(v.colors())},
            {"textures", FieldTraits<std::map<std::string, AssetRef>>::Write(v.textures())}};
}

}  // namespace arena
