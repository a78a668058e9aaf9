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

}  // namespace arena
