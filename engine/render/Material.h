#pragma once
// Material: a shader by name with its values (floats, colours, textures by property name) and
// shader keywords. Materials are assets ("asset:materials/Name"), defined in
// assets/data/materials/<Name>.json:
//
//     {"shader": "Dissolve", "floats": {"_Level": 0}, "colors": {"_Color": [1, 1, 1, 1]},
//      "textures": {"_MainTex": "asset:textures/Body"}, "keywords": ["_EMISSION"]}
//
// A named material is shared by every renderer that uses it; a renderer's `material()` makes
// that renderer its own copy first (see Renderer.h). Property names follow the shader
// convention: "_Color" is the main colour, "_MainTex" the main texture.

#include "engine/content/Asset.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace arena {

template <class T>
class AssetLibrary;

class Material : public Asset {
public:
    static constexpr const char* kAssetKind = "materials";

    /// The shader the renderer draws with: "Standard", "Toon", "Unlit", "Transparent",
    /// "Dissolve", "Glow", "Shield", "Particles", "Line".
    std::string shader = "Standard";

    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    /// Unset colours read as opaque white, so an untinted material shows its texture as it is.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Color& value) { colors_[property] = value; }
    AssetRef GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, const AssetRef& texture) {
        textures_[property] = texture;
    }
    bool HasProperty(const std::string& property) const;

    /// "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetMainColor(const Color& c) { SetColor("_Color", c); }
    AssetRef mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(const AssetRef& t) { SetTexture("_MainTex", t); }

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const {
        return keywords_.count(keyword) != 0;
    }
    const std::set<std::string>& shaderKeywords() const { return keywords_; }

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, AssetRef>& textures() const { return textures_; }

    /// A copy with every value, named "<name> (Instance)"; it belongs to no library.
    std::shared_ptr<Material> Instantiate() const;
    /// The definition, in the data-file format.
    Json ToJson() const;

    static void AddBuiltIns(AssetLibrary<Material>& library);
    static std::shared_ptr<Material> FromJson(const Json& j);

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, AssetRef> textures_;
    std::set<std::string> keywords_;
};

}  // namespace arena
