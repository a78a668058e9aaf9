#pragma once
// AbilityBase: an upgrade a figure buys level by level at an upgrade zone. Abilities are shared
// data assets, one file per ability in assets/data/abilities/ ("asset:abilities/Name"), read by
// any number of figures and never changed at run time; a figure's current level of each lives
// in its CharacterAttackAbilities.
//
// A file names its class in "type" (one registered with RegisterKind) and sets the fields below:
//
//   { "type": "IncreasedDamageAbility", "title": "火力強化", "description": "傷害提升，需 {0} 個",
//     "backgroundColor": [0.9, 0.4, 0.2, 0.35], "icon": "asset:icons/whatshot",
//     "abilityLevel": [ { "level": 1, "cost": 3, "value": 5 }, { "level": 2, "cost": 5, "value": 6
//     } ] }

#include "engine/content/Asset.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Math.h"
#include "game/abilities/AbilityLevel.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace arena::game {

class Character;

/// An ability with a level table, its texts and picture; the effect is the subclass's.
class AbilityBase : public Asset, public std::enable_shared_from_this<AbilityBase> {
public:
    static constexpr const char* kAssetKind = "abilities";
    /// Every subclass lives in this one library.
    using AssetKindBase = AbilityBase;

    /// Name on the upgrade button and in log lines.
    std::string title;
    /// Text of the upgrade button; "{0}" receives the price of the next level.
    std::string description;
    /// Background of the upgrade button, RGBA in [0, 1].
    Color backgroundColor{0, 0, 0, 0.1f};
    /// Picture of the upgrade button ("asset:icons/Name" draws that icon of the icon font).
    AssetRef icon;
    /// The levels, in the designers' order; matched by their level number.
    std::vector<AbilityLevel> abilityLevel;

    template <class V>
    void Reflect(V& v) {
        v.Field("title", title);
        v.Field("description", description);
        v.Field("backgroundColor", backgroundColor);
        v.Field("icon", icon);
        v.Field("abilityLevel", abilityLevel);
    }

    virtual ~AbilityBase() = default;

    /// The number of entries in the level table: the highest level.
    int GetLevelMax() const { return int(abilityLevel.size()); }
    /// The value of level `currentlevel`; 0 when the table has no such level.
    float GetLevelValue(int currentlevel) const;
    /// The price of level `currentlevel`; 0 when the table has no such level.
    int GetLevelCost(int currentlevel) const;
    /// Whether a level above `currentLevel` can still be bought.
    bool HasNextLevel(int currentLevel) const { return currentLevel < GetLevelMax(); }
    /// Applies the effect of `character` having just reached `abilityLevel`.
    virtual void SetupAbility(Character* character, int abilityLevel) = 0;

    /// An ability from its definition: the class its "type" names, with the fields set.
    static std::shared_ptr<AbilityBase> FromJson(const Json& j);
    static void AddBuiltIns(AssetLibrary<AbilityBase>&) {}
    /// Lets data files make abilities of class T by `name`.
    template <class T>
    static void RegisterKind(const std::string& name) {
        Kinds()[name] = [](const Json& fields, ReadContext& ctx) -> std::shared_ptr<AbilityBase> {
            auto ability = std::make_shared<T>();
            FieldTraits<T>::Read(*ability, fields, ctx);
            return ability;
        };
    }

private:
    const AbilityLevel* Find(int level) const;

    using Maker = std::function<std::shared_ptr<AbilityBase>(const Json&, ReadContext&)>;
    /// The classes data files may name, by name; filled once when the game registers its types.
    static std::map<std::string, Maker>& Kinds();
};

}  // namespace arena::game
