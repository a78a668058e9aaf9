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
}  // namespace asset_detail

/// Asset fields: shared, not copied, when an object is cloned.
template <class T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<asset_detail::IsAsset<T>::value>>
    : PlainCopy<std::shared_ptr<T>> {
    static constexpr const char* kName = "asset";
    static void Read(std::shared_ptr<T>& v, const Json& j, ReadContext&) {
        if (j.is_object()) {
            v = T::FromJson(j);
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
        v = AssetLibrary<T>::Get().Require(ref.name);
    }
    /// A registered asset writes its name; an inline or run-time one (a material instance)
    /// writes its definition, when its kind can give one.
    static Json Write(const std::shared_ptr<T>& v) {
        if (!v) return nullptr;
        if (!v->name.empty() && AssetLibrary<T>::Get().Find(v->name) == v)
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

}  // namespace arena
