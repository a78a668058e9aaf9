#pragma once
// AssetLibrary<T>: the named assets of one kind, for one world.
//
// A kind T names itself (`static constexpr const char* kAssetKind = "materials"`) and says how
// it is built: `static void AddBuiltIns(AssetLibrary<T>&)` for the engine's own assets, and
// `static std::shared_ptr<T> FromJson(const Json&)` for a definition in a data file. Data files
// live in `assets/data/<kind>/<Name>.json`; the file's stem is the asset's name, and a data file
// replaces a built-in of the same name.
//
// The library is filled on first use and dropped when the world is torn down (it is a
// ClassWide value), so a test that tints a shared material leaves the next test untouched.
//
// Fields holding a `std::shared_ptr<T>` read "asset:<kind>/<Name>" or an inline definition
// (a JSON object), and write back the same.
//
// A kind with subclasses (abilities: damage, rate, freezing bullets...) has one library, of its
// base: the base says `using AssetKindBase = Base;`, its FromJson makes the right subclass, and
// a field of a subclass type (`std::shared_ptr<Derived>`) reads from the base's library and
// refuses an asset of another subclass.

#include "engine/content/Asset.h"
#include "engine/content/AssetPaths.h"
#include "engine/content/AssetRef.h"
#include "engine/content/ContentError.h"
#include "engine/core/ClassWide.h"
#include "engine/core/FieldTraits.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace arena {

template <class T>
class AssetLibrary {
public:
    /// The library of the running world, built on first use.
    static AssetLibrary& Get() {
        auto& held = instance_.get();
        if (!held) {
            held = std::make_shared<AssetLibrary>();
            T::AddBuiltIns(*held);
            held->LoadDirectory(AssetPaths::Root() / "data" / T::kAssetKind);
        }
        return *held;
    }

    /// Registers (or replaces) an asset under `name`.
    std::shared_ptr<T> Add(const std::string& name, std::shared_ptr<T> asset) {
        asset->name = name;
        assets_[name] = asset;
        return asset;
    }
    /// The asset called `name`, or null.
    std::shared_ptr<T> Find(const std::string& name) const {
        auto it = assets_.find(name);
        return it == assets_.end() ? nullptr : it->second;
    }
    /// The asset called `name`; an unknown name is a FieldError.
    std::shared_ptr<T> Require(const std::string& name) const {
        if (auto a = Find(name)) return a;
        throw FieldError(std::string("no asset \"") + name + "\" among the " + T::kAssetKind);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& [n, a] : assets_) out.push_back(n);
        return out;
    }

    /// Adds every `<Name>.json` of `dir` (a missing folder adds nothing). A file that cannot be
    /// read is a ContentError naming it.
    void LoadDirectory(const std::filesystem::path& dir) {
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) return;
        std::vector<std::filesystem::path> files;
        for (auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());  // a fixed order, whatever the file system's
        for (auto& f : files) LoadFile(f);
    }
    void LoadFile(const std::filesystem::path& file) {
        try {
            Add(file.stem().string(), T::FromJson(ReadJsonFile(file)));
        } catch (const FieldError& e) {
            throw ContentError(file.string() + ": " + e.what());
        } catch (const Json::exception& e) {
            throw ContentError(file.string() + ": " + e.what());
        }
    }

private:
    std::map<std::string, std::shared_ptr<T>> assets_;
    static inline ClassWide<std::shared_ptr<AssetLibrary>> instance_;
};

namespace asset_detail {
template <class T, class = void>
struct IsAsset : std::false_type {};
template <class T>
struct IsAsset<T, std::void_t<decltype(T::kAssetKind)>> : std::true_type {};

/// The kind whose library holds assets of type T: its AssetKindBase, or T itself.
template <class T, class = void>
struct LibraryOf {
    using type = T;
};
template <class T>
struct LibraryOf<T, std::void_t<typename T::AssetKindBase>> {
    using type = typename T::AssetKindBase;
};

/// `asset` as a T; an asset of another subclass of the kind is a FieldError.
template <class T, class K>
std::shared_ptr<T> As(std::shared_ptr<K> asset) {
    if constexpr (std::is_same_v<T, K>) {
        return asset;
    } else {
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed)
            throw FieldError("the asset \"" + asset->name + "\" among the " + K::kAssetKind +
                             " is not of the kind this field takes");
        return typed;
    }
}
}  // namespace asset_detail

/// Asset fields: shared, not copied, when an object is cloned.
template <class T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<asset_detail::IsAsset<T>::value>>
    : PlainCopy<std::shared_ptr<T>> {
    static constexpr const char* kName = "asset";
    using Kind = typename asset_detail::LibraryOf<T>::type;

    static void Read(std::shared_ptr<T>& v, const Json& j, ReadContext&) {
        if (j.is_object()) {
            v = asset_detail::As<T>(Kind::FromJson(j));
            v->source = j;
            return;
        }
        AssetRef ref = j.is_null() ? AssetRef{} : FieldTraits<AssetRef>::Parse(StringOf(j));
        if (ref.empty()) {
            v = nullptr;
            return;
        }
        if (ref.kind != T::kAssetKind)
            throw FieldError("expected an asset of kind \"" + std::string(T::kAssetKind) +
                             "\", found \"" + ref.Text() + "\"");
        v = asset_detail::As<T>(AssetLibrary<Kind>::Get().Require(ref.name));
    }
    /// A registered asset writes its name; an inline or run-time one (a material instance)
    /// writes its definition, when its kind can give one.
    static Json Write(const std::shared_ptr<T>& v) {
        if (!v) return nullptr;
        if (!v->name.empty() && AssetLibrary<Kind>::Get().Find(v->name) == v)
            return AssetRef{T::kAssetKind, v->name}.Text();
        if constexpr (requires { v->ToJson(); })
            return v->ToJson();
        else if (!v->source.is_null())
            return v->source;
        else
            return AssetRef{T::kAssetKind, v->name}.Text();
    }

private:
    static std::string StringOf(const Json& j) {
        if (!j.is_string()) field_detail::Mismatch("an asset text or an inline definition", j);
        return j.get<std::string>();
    }
};

/// Maps keyed by an asset (a figure's level of each ability): written as an object by the
/// assets' names, read the same way from the kind's library.
template <class T, class V>
struct FieldTraits<std::map<std::shared_ptr<T>, V>,
                   std::enable_if_t<asset_detail::IsAsset<T>::value>> {
    static constexpr const char* kName = "map";
    using M = std::map<std::shared_ptr<T>, V>;
    static void Copy(M& dst, const M& src, const CloneMap& map) {
        dst.clear();
        for (auto& [k, e] : src) FieldTraits<V>::Copy(dst[k], e, map);
    }
    static void Read(M& v, const Json& j, ReadContext& ctx) {
        if (!j.is_object()) field_detail::Mismatch("an object of values by asset name", j);
        v.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            std::shared_ptr<T> key;
            FieldTraits<std::shared_ptr<T>>::Read(key, Json(AssetRef{T::kAssetKind, it.key()}.Text()), ctx);
            FieldTraits<V>::Read(v[key], it.value(), ctx);
        }
    }
    static Json Write(const M& v) {
        Json out = Json::object();
        for (auto& [k, e] : v) out[k ? k->name : std::string()] = FieldTraits<V>::Write(e);
        return out;
    }
};

}  // namespace arena
