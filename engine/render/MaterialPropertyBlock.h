#pragma once
// MaterialPropertyBlock: material values set on one renderer on top of its materials (floats,
// colours, textures by property name). A block belongs to the renderer, not to the material, so
// it stays in force when the renderer's material changes; and setting one copies no material,
// which is why per-frame effects (blinks, dissolves) use blocks.

#include "engine/content/AssetRef.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace arena {

/// Values by property name, in name order. A block holds a handful, set every frame by effects,
/// so a walk of a flat list finds one sooner than a search of a tree of strings does.
template <class T>
class PropertyValues {
public:
    const T* Find(std::string_view name) const {
        for (const auto& [key, value] : items_)
            if (key == name) return &value;
        return nullptr;
    }
    void Set(std::string_view name, const T& value) {
        for (auto& [key, held] : items_)
            if (key == name) {
                held = value;
                return;
            }
        auto at =
            std::lower_bound(items_.begin(), items_.end(), name,
                             [](const auto& item, std::string_view n) { return item.first < n; });
        items_.emplace(at, std::string(name), value);
    }
    void Erase(std::string_view name) {
        std::erase_if(items_, [name](const auto& item) { return item.first == name; });
    }
    void Clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }
    std::map<std::string, T> ToMap() const { return {items_.begin(), items_.end()}; }
    bool operator==(const PropertyValues&) const = default;

private:
    std::vector<std::pair<std::string, T>> items_;
};

class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { floats_.Set(name, value); }
    void SetColor(const std::string& name, const Color& value) { colors_.Set(name, value); }
    void SetTexture(const std::string& name, const AssetRef& texture) {
        textures_.Set(name, texture);
    }
    /// Takes a colour out of the block: the renderer shows its material's own again.
    void RemoveColor(const std::string& name) { colors_.Erase(name); }
    /// 0, clear black, or an empty texture when the block holds no such value.
    float GetFloat(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    AssetRef GetTexture(const std::string& name) const;
    bool HasFloat(const std::string& name) const { return floats_.Find(name) != nullptr; }
    bool HasColor(const std::string& name) const { return colors_.Find(name) != nullptr; }
    bool HasTexture(const std::string& name) const { return textures_.Find(name) != nullptr; }

    void Clear();
    bool isEmpty() const { return floats_.empty() && colors_.empty() && textures_.empty(); }
    bool operator==(const MaterialPropertyBlock&) const = default;

    /// The values by name (to write the block out).
    std::map<std::string, float> floats() const { return floats_.ToMap(); }
    std::map<std::string, Color> colors() const { return colors_.ToMap(); }
    std::map<std::string, AssetRef> textures() const { return textures_.ToMap(); }

private:
    PropertyValues<float> floats_;
    PropertyValues<Color> colors_;
    PropertyValues<AssetRef> textures_;
};

/// A block as a reflected field: {"floats": {...}, "colors": {...}, "textures": {...}}.
template <>
struct FieldTraits<MaterialPropertyBlock> : PlainCopy<MaterialPropertyBlock> {
    static constexpr const char* kName = "propertyBlock";
    static void Read(MaterialPropertyBlock& v, const Json& j, ReadContext& ctx);
    static Json Write(const MaterialPropertyBlock& v);
};

}  // namespace arena
