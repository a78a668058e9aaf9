#pragma once
// AssetReadContext: how references read inside a data asset resolve. An asset belongs to no
// scene, so it may name templates ("prefab:FrozenBullet", from the world's TemplateStore) but no
// scene objects; an object path is an error naming the path.

#include "engine/core/Reflection.h"

namespace arena {

class AssetReadContext final : public ReadContext {
public:
    void Reference(const std::string& text, const RefExpect& expect,
                   std::function<void(Object*)> assign) override;
    int LayerIndex(const std::string& name) const override;
};

}  // namespace arena
