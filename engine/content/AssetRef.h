#pragma once
// AssetRef: a named data asset (mesh, material, texture, clip, animator...) as a field value.
// Data files write it as "asset:kind/name" ("asset:meshes/Cube"); null or "" is empty. Who
// owns the assets of a kind (a registry per subsystem) resolves the name when it is used, so a
// reference may be read before its asset is registered.

#include "engine/core/FieldTraits.h"

#include <string>
#include <string_view>

namespace arena {

/// A reference to a data asset by kind ("meshes", "materials", "clips"...) and name.
struct AssetRef {
    std::string kind;
    std::string name;

    bool empty() const { return kind.empty() && name.empty(); }
    bool operator==(const AssetRef&) const = default;
    /// "asset:kind/name", or "" when empty.
    std::string Text() const { return empty() ? std::string() : "asset:" + kind + "/" + name; }
};

template <>
struct FieldTraits<AssetRef> : PlainCopy<AssetRef> {
    static constexpr const char* kName = "asset";
    static void Read(AssetRef& v, const Json& j, ReadContext&) {
        if (j.is_null()) {
            v = {};
            return;
        }
        if (!j.is_string()) field_detail::Mismatch("an asset text \"asset:kind/name\"", j);
        v = Parse(j.get<std::string>());
    }
    static Json Write(const AssetRef& v) { return v.empty() ? Json(nullptr) : Json(v.Text()); }

    /// Splits "asset:kind/name"; "" is empty. Anything else is a FieldError. The name may hold
    /// further slashes ("asset:textures/ui/Icon"); kind and name must both be present.
    static AssetRef Parse(const std::string& text) {
        if (text.empty()) return {};
        static constexpr std::string_view kPrefix = "asset:";
        if (text.compare(0, kPrefix.size(), kPrefix) != 0)
            throw FieldError("expected an asset text \"asset:kind/name\", found \"" + text + "\"");
        std::string rest = text.substr(kPrefix.size());
        std::size_t slash = rest.find('/');
        if (slash == std::string::npos || slash == 0 || slash + 1 == rest.size())
            throw FieldError("asset text \"" + text +
                             "\" needs a kind and a name: \"asset:kind/name\"");
        return {rest.substr(0, slash), rest.substr(slash + 1)};
    }
};

}  // namespace arena
