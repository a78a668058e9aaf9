/*
 * Resolves references in asset data to objects inside templates. Empty text or "null" assigns
 * null, and "prefab:FrozenBullet" looks up "FrozenBullet"; assign runs before Reference returns,
 * and not at all when it throws.
 */
#include "engine/content/AssetReadContext.h"

#include "engine/content/ContentError.h"
#include "engine/content/ProjectSettings.h"
#include "engine/content/TemplateStore.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/TypeRegistry.h"

namespace arena {

void AssetReadContext::Reference(const std::string& text, const RefExpect& expect,
                                 std::function<void(Object*)> assign) {
    if (text.empty() || text == "null") return assign(nullptr);
    static constexpr std::string_view kPrefab = "prefab:";
    if (!text.starts_with(kPrefab))
        throw FieldError("an asset names templates only (\"prefab:Name\"), not \"" + text + "\"");
    const std::string name = text.substr(kPrefab.size());
    GameObject* tpl = nullptr;
    try {
        tpl = &TemplateStore::Current().Get(name);
    } catch (const ContentError& e) {
        // AssetLibrary::LoadFile adds the file's name to a FieldError, but has no catch for a
        // ContentError.
        throw FieldError("template \"" + name + "\" cannot be used: " + e.what());
    }
    Object* picked = expect.pick(*tpl);
    if (!picked) throw FieldError("template \"" + name + "\" has no " + type_detail::Demangle(expect.typeName));
    assign(picked);
}

int AssetReadContext::LayerIndex(const std::string& name) const {
    return ProjectSettings::Current().LayerIndex(name);
}

}  // namespace arena
