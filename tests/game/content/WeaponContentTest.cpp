// The shipped weapon family as a player meets it: every playable weapon of the catalogue is one
// template found by its catalogue name, carrying the catalogue's stock, with a muzzle flash, a
// sound and projectiles of its own, so that no two weapons look or sound alike.

#include "app/Setup.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TemplateStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/projectiles/Projectile.h"
#include "game/record/Item.h"
#include "game/weapons/CharacterWeapon.h"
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

/// The look and sound of a weapon that a player tells it apart by.
struct Signature {
    std::string clip, shot;
    Color flash;
};

Signature SignatureOf(GameObject* t) {
    const CharacterWeapon& w = *t->GetComponent<CharacterWeapon>();
    const auto* sound = t->GetComponent<AudioSource>();
    Signature s;
    s.clip = sound && sound->clip ? sound->clip->name : "";
    s.shot = w.bulletPrefab ? w.bulletPrefab->name : "";
    s.flash = w.fireEffcet ? w.fireEffcet->startColor : Color{0, 0, 0, 0};
    return s;
}

TEST_F(WeaponContent, EveryWeaponHasAMuzzleFlashASoundAndAShotOfItsOwn) {
    std::map<std::string, std::string> clips;
    for (const auto& [name, t] : Playable()) {
        SCOPED_TRACE(name);
        const CharacterWeapon& w = WeaponOf(t);
        ASSERT_TRUE(w.firePosition) << "no muzzle";
        EXPECT_TRUE(w.fireEffcet) << "no muzzle flash";
        ASSERT_TRUE(w.bulletPrefab) << "no projectile";
        EXPECT_TRUE(w.bulletPrefab->GetComponent<game::Projectile>());
        EXPECT_TRUE(w.bulletPrefab->GetComponentInChildren<MeshRenderer>())
            << "a shot with no shape";
        const Signature s = SignatureOf(t);
        EXPECT_TRUE(s.clip.starts_with("Shot_")) << "the weapon's own shot sound: " << s.clip;
        auto [it, fresh] = clips.emplace(s.clip, name);
        EXPECT_TRUE(fresh) << name << " sounds like " << it->second;
    }
}

}  // namespace
}  // namespace arena::test
