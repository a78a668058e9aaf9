// The shipped weapon family as a player meets it: every playable weapon of the catalogue is one
// template found by its catalogue name, carrying the catalogue's stock, with a muzzle flash, a
// sound and projectiles of its own, so that no two weapons look or sound alike.

#include "app/setup/Setup.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TemplateStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/projectiles/Projectile.h"
#include "game/record/Item.h"
#include "game/weapons/CharacterWeapon.h"
#include "game/weapons/FanWeapon.h"
#include "game/weapons/Laser.h"
#include "game/weapons/WeaponTemplates.h"
#include "support/WorldTestContext.h"

#include <map>
#include <set>

namespace arena::test {
namespace {

using game::CharacterWeapon;
using game::WeaponTemplates;

class WeaponContent : public WorldTestContext {
protected:
    void SetUp() override { app::SetupWorld(*world); }

    /// Every catalogue weapon that has a template, by catalogue name.
    static std::map<std::string, GameObject*> Playable() {
        std::map<std::string, GameObject*> found;
        for (const auto& e : WeaponTemplates::Catalogue())
            if (e.weapon) found.emplace(e.name, e.weapon);
        return found;
    }
    static const CharacterWeapon& WeaponOf(GameObject* t) {
        return *t->GetComponent<CharacterWeapon>();
    }
};

TEST_F(WeaponContent, TheCatalogueListsItsWeaponsInOrderWithTheirTemplates) {
    const auto catalogue = WeaponTemplates::Catalogue();
    const auto items = game::Item::ReadCatalogueFile(WeaponTemplates::kCatalogue);
    ASSERT_EQ(catalogue.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(catalogue[i].name, items[i].Name);
    EXPECT_EQ(WeaponTemplates::Find("手槍"), &TemplateStore::Current().Get("Handgun"));
    EXPECT_EQ(WeaponTemplates::Find("左輪手槍"), &TemplateStore::Current().Get("Pistol"));
    EXPECT_EQ(WeaponTemplates::Find("不存在的武器"), nullptr);
}

TEST_F(WeaponContent, EveryWeaponTemplateNamesOneCatalogueWeapon) {
    std::set<std::string> catalogue;
    for (const auto& item : game::Item::ReadCatalogueFile(WeaponTemplates::kCatalogue))
        catalogue.insert(item.Name);
    std::map<std::string, std::string> claimed;  // catalogue name -> template
    for (const auto& f : std::filesystem::directory_iterator(AssetPaths::Root() / "prefabs")) {
        const std::string name = f.path().stem().string();
        const auto* weapon = TemplateStore::Current().Get(name).GetComponent<CharacterWeapon>();
        if (!weapon || weapon->WeaponName.empty()) continue;
        EXPECT_TRUE(catalogue.count(weapon->WeaponName)) << name << ": " << weapon->WeaponName;
        auto [it, fresh] = claimed.emplace(weapon->WeaponName, name);
        EXPECT_TRUE(fresh) << name << " and " << it->second << " both claim " << it->first;
    }
}

TEST_F(WeaponContent, EveryWeaponCarriesTheCatalogueStockInMultiplesOfItsTrigger) {
    for (const auto& item : game::Item::ReadCatalogueFile(WeaponTemplates::kCatalogue)) {
        GameObject* t = WeaponTemplates::Find(item.Name);
        if (!t) continue;
        const CharacterWeapon& w = WeaponOf(t);
        SCOPED_TRACE(item.Name);
        if (const int take = w.StockPerTrigger(); take > 0) {
            EXPECT_EQ(item.WeaponProjectileUpperLimit % take, 0)
                << "a stock that is no multiple of " << take << " steps past 0";
        }
        if (w.BulletNoLimit) continue;
        // Started from the menu the stock comes from the catalogue, started directly from the
        // template: both must give the same run.
        EXPECT_EQ(w.BulletAcount, item.WeaponProjectileUpperLimit);
        EXPECT_EQ(w.StartAcount, item.WeaponProjectileUpperLimit);
    }
}

/// The projectile a weapon fires: the fan weapons throw their second template, the laser shows
/// its beam.
GameObject* ShotOf(const CharacterWeapon& w) {
    if (const auto* laser = dynamic_cast<const game::Laser*>(&w)) return laser->LaserAtk.Get();
    if (const auto* fan = dynamic_cast<const game::FanWeapon*>(&w)) return fan->bulletPrefab2.Get();
    return w.bulletPrefab.Get();
}

/// The weapon's own sound: its source's clip, or, for the weapons that throw silently, the clip
/// its projectile plays when it is thrown.
std::string SoundOf(GameObject* weapon, GameObject* shot) {
    if (const auto* own = weapon->GetComponent<AudioSource>(); own && own->clip)
        return own->clip->name;
    const auto* thrown = shot ? shot->GetComponent<AudioSource>() : nullptr;
    return thrown && thrown->clip && thrown->playOnAwake ? thrown->clip->name : "";
}

TEST_F(WeaponContent, EveryWeaponHasAMuzzleFlashASoundAndAShotOfItsOwn) {
    std::map<std::string, std::string> clips, shots;
    for (const auto& [name, t] : Playable()) {
        SCOPED_TRACE(name);
        const CharacterWeapon& w = WeaponOf(t);
        ASSERT_TRUE(w.firePosition) << "no muzzle";
        EXPECT_TRUE(w.fireEffcet) << "no muzzle flash";
        GameObject* shot = ShotOf(w);
        ASSERT_TRUE(shot) << "no projectile";
        EXPECT_TRUE(shot->GetComponent<game::Projectile>());
        EXPECT_TRUE(shot->GetComponentInChildren<MeshRenderer>()) << "a shot with no shape";
        const std::string clip = SoundOf(t, shot);
        EXPECT_TRUE(clip.starts_with("Shot_")) << "the weapon's own shot sound: " << clip;
        auto [c, freshClip] = clips.emplace(clip, name);
        EXPECT_TRUE(freshClip) << name << " sounds like " << c->second;
        // The two handguns share the plain bullet; every other weapon's shot is its own.
        if (shot->name == "PlayerBullet") continue;
        auto [s, freshShot] = shots.emplace(shot->name, name);
        EXPECT_TRUE(freshShot) << name << " fires what " << s->second << " fires";
    }
    EXPECT_GE(Playable().size(), 14u);
}

}  // namespace
}  // namespace arena::test
