#pragma once
// One weapon model of the main menu: a plain value record set with the scene.

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace arena::game {

/// A weapon of the menu's model list; only Name and WeaponModel are read.
struct WeaponData {
    /// Catalogue name of the weapon.
    std::string Name;
    /// The menu model object; it carries that weapon's ModelPartChange.
    Ref<GameObject> WeaponModel;
    Ref<Image> image;
    Ref<Text> _text;
    Ref<GameObject> WeaponObj;

    template <class V>
    void Reflect(V& v) {
        v.Field("Name", Name);
        v.Field("WeaponModel", WeaponModel);
        v.Field("image", image);
        v.Field("_text", _text);
        v.Field("WeaponObj", WeaponObj);
    }
};

}  // namespace arena::game
