/*
 * Joins the weapon catalogue to the prefab templates by weapon name. TemplateNames lists the JSON
 * files, ByWeaponName gets each template and indexes those whose root weapon has a name, and
 * Catalogue walks the catalogue in order, looking up each item in that index. Find searches the
 * result. The index is rebuilt on each call, so looking up several weapons is cheaper through one
 * Catalogue call than through repeated Find calls.
 */
#include "game/weapons/WeaponTemplates.h"

#include "engine/content/AssetPaths.h"
#include "engine/content/TemplateStore.h"
#include "game/record/Item.h"
#include "game/weapons/CharacterWeapon.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace arena::game {
namespace {

/// Template names in file-name order, so the first of two claiming one weapon is always the same.
std::vector<std::string> TemplateNames() {
    std::vector<std::string> names;
    std::error_code ec;
    // Passing ec makes a folder that cannot be opened yield no names instead of throwing.
    for (const auto& f : std::filesystem::directory_iterator(AssetPaths::Root() / "prefabs", ec))
        if (f.is_regular_file() && f.path().extension() == ".json")
            names.push_back(f.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// Catalogue name to template, for every template whose root weapon names one.
std::map<std::string, GameObject*> ByWeaponName() {
    std::map<std::string, GameObject*> found;
    TemplateStore& store = TemplateStore::Current();
    for (const std::string& name : TemplateNames()) {
        GameObject& t = store.Get(name);
        const auto* weapon = t.GetComponent<CharacterWeapon>();
        // emplace keeps the first entry for a name: if a.json and b.json claim the same weapon,
        // a.json wins.
        if (weapon && !weapon->WeaponName.empty()) found.emplace(weapon->WeaponName, &t);
    }
    return found;
}

}  // namespace

std::vector<WeaponTemplates::Entry> WeaponTemplates::Catalogue() {
    const auto templates = ByWeaponName();
    std::vector<Entry> entries;
    for (const ItemData& item : Item::ReadCatalogueFile(kCatalogue)) {
        auto it = templates.find(item.Name);
        entries.push_back({item.Name, it == templates.end() ? nullptr : it->second});
    }
    return entries;
}

GameObject* WeaponTemplates::Find(const std::string& name) {
    for (const Entry& e : Catalogue())
        if (e.name == name) return e.weapon;
    return nullptr;
}

}  // namespace arena::game
