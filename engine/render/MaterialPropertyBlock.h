#pragma once
// MaterialPropertyBlock: material values set on one renderer on top of its materials (floats,
// colours, textures by property name). A block belongs to the renderer, not to the material, so
// it stays in force when the renderer's material changes; and setting one copies no material,
// which is why per-frame effects (blinks, dissolves) use blocks.

#include "engine/content/AssetRef.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Math.h"

#include <map>
#include <string>

namespace arena {

class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetColor(const std::string& name, const Color& value) { colors_[name] = value; }
    void SetTexture(const std::string& name, const AssetRef& texture) { textures_[name] = texture; }
    /// Takes a colour out of the block: the renderer shows its material's own again.
    void RemoveColor(const std::string& name) { colors_.erase(name); }
    /// 0, clear black, or an empty texture when the block holds no such value.
    float GetFloat(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    AssetRef GetTexture(const std::string& name) const;
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }
    bool HasTexture(const std::string& name) const { return textures_.count(name) != 0; }

    void Clear();
    bool isEmpty() const { return floats_.empty() && colors_.empty() && textures_.empty(); }
    bool operator==(const MaterialPropertyBlock&) const = default;

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, AssetRef>& textures() const { return textures_; }

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, AssetRef> textures_;
};

/// A block as a reflected field: {"floats": {...}, "colors": {...}, "textures": {...}}.
template <>
struct FieldTraits<MaterialPropertyBlock> : PlainCopy<MaterialPropertyBlock> {
    static constexpr const char* kName = "propertyBlock";
    static void Read(MaterialPropertyBlock& v, const Json& j, ReadContext& ctx);
    static Json Write(const MaterialPropertyBlock& v);
};

}  // namespace arena
