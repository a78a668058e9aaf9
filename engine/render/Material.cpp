/*
 * Stores shader values in separate maps by type and moves them to and from JSON. FromJson builds a
 * new material through the same setters that code uses, and ToJson writes those maps back under
 * the same keys. Getters fall back to a default for an unset name and leave the maps unchanged.
 * Malformed definitions throw FieldError, so the caller gets either a complete material or none.
 */
#include "engine/render/Material.h"

#include "engine/content/AssetLibrary.h"

namespace arena {

// An unset float and a stored 0 read alike; HasProperty tells them apart.
float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::White() : it->second;
}

AssetRef Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? AssetRef{} : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return floats_.count(property) || colors_.count(property) || textures_.count(property);
}

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    // The copy constructor brought the original's source along; the copy must not keep pointing to
    // it.
    copy->source = nullptr;
    return copy;
}

Json Material::ToJson() const {
    Json j = {{"shader", shader}};
    for (auto& [k, v] : floats_) j["floats"][k] = v;
    for (auto& [k, v] : colors_) j["colors"][k] = FieldTraits<Color>::Write(v);
    for (auto& [k, v] : textures_) j["textures"][k] = FieldTraits<AssetRef>::Write(v);
    if (!keywords_.empty()) j["keywords"] = keywords_;
    return j;
}

namespace {
// Calls `read` for each entry of the object under `key`; an absent key counts as no entries.
template <class F>
void EachEntry(const Json& j, const char* key, F&& read) {
    if (!j.contains(key)) return;
    if (!j[key].is_object())
        throw FieldError(std::string("\"") + key + "\" must be an object of named values");
    for (auto it = j[key].begin(); it != j[key].end(); ++it) {
        try {
            read(it.key(), it.value());
        } catch (const FieldError& e) {
            // Adds the place to the message, so a bad value reads as floats["_Level"]: followed by
            // the reason.
            throw FieldError(std::string(key) + "[\"" + it.key() + "\"]: " + e.what());
        }
    }
}
}  // namespace

std::shared_ptr<Material> Material::FromJson(const Json& j) {
    if (!j.is_object()) throw FieldError("a material definition is an object");
    // Starts from the class defaults, so a definition without "shader" stays "Standard".
    auto m = std::make_shared<Material>();
    if (j.contains("shader")) {
        if (!j["shader"].is_string()) throw FieldError("\"shader\" must be a string");
        m->shader = j["shader"].get<std::string>();
    }
    EachEntry(j, "floats", [&](const std::string& k, const Json& v) {
        m->SetFloat(k, field_detail::ReadFloat(v));
    });
    EachEntry(j, "colors", [&](const std::string& k, const Json& v) {
        m->SetColor(k, field_detail::ReadColor(v));
    });
    EachEntry(j, "textures", [&](const std::string& k, const Json& v) {
        // A null still stores an entry, an empty reference, so HasProperty is true for that name.
        m->SetTexture(k, v.is_null() ? AssetRef{}
                                     : FieldTraits<AssetRef>::Parse(
                                           v.is_string() ? v.get<std::string>() : "?"));
    });
    if (j.contains("keywords")) {
        if (!j["keywords"].is_array()) throw FieldError("\"keywords\" must be a list of names");
        for (const Json& k : j["keywords"]) {
            if (!k.is_string()) throw FieldError("\"keywords\" must be a list of names");
            m->EnableKeyword(k.get<std::string>());
        }
    }
    return m;
}

void Material::AddBuiltIns(AssetLibrary<Material>& library) {
    auto add = [&](const char* name, const char* shader) {
        auto m = std::make_shared<Material>();
        m->shader = shader;
        // GetColor would give white anyway; setting it makes "_Color" a real entry that
        // HasProperty finds and ToJson writes.
        m->SetMainColor(Color::White());
        return library.Add(name, m);
    };
    add("Default", "Standard");
    add("Unlit", "Unlit");
    add("Line", "Line");
    add("Particle", "Particles");
}

}  // namespace arena
