#pragma once
// The player's weapons in a world of their own: a ground, the HUD's weapon parts (the attack
// stick template, the stock panel, the unlimited-weapon marker), a level manager with a handgun
// template, and a player figure with its model, facing and weapon holder; weapons of any member
// class put in its hand, and a plain bullet template for them to fire.

#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/AtkBtn.h"
#include "game/characters/CharacterOrientation.h"
#include "game/hud/UIManager.h"
#include "game/projectiles/Projectile.h"
#include "game/run/LevelManager.h"
#include "game/weapons/CharacterGunWeapon.h"
#include "game/weapons/pistol.h"
#include "support/MovementTestContext.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace arena::test {

using game::AtkBtn;
using game::CharacterConditions;
using game::CharacterWeapon;
using game::pistol;

class Weapons : public MovementTestContext {
protected:
    game::UIManager* hud = nullptr;
    game::LevelManager* level = nullptr;
    game::Character* player = nullptr;
    GameObject* bulletTemplate = nullptr;
    GameObject* handgunTemplate = nullptr;
    Text* stockText = nullptr;

    void SetUp() override {
        Ground({0, 0, 0}, {40, 1, 40});
        MakeTemplates();
        MakeHud();
        level = Make("Level")->AddComponent<game::LevelManager>();
        level->Handgun = handgunTemplate;
        game::CharacterMovement* m = Figure();
        player = m->GetComponent<game::Character>();
        GameObject* model = Make("Model", &player->transform());
        auto* aim = player->gameObject().AddComponent<game::CharacterOrientation>();
        aim->rotationModel = model;
        player->weapon_position = Make(CharacterWeapon::kHolderName, &player->transform());
        level->playerCharacter = player;
    }
    void MakeTemplates() {
        bulletTemplate = world->CreateStaged("Bullet");
        bulletTemplate->AddComponent<SphereCollider>()->isTrigger = true;
        bulletTemplate->AddComponent<Rigidbody>()->isKinematic = true;
        bulletTemplate->AddComponent<game::Projectile>();
        world->MakeTemplate(*bulletTemplate);
        handgunTemplate = world->CreateStaged("Handgun");
        handgunTemplate->AddComponent<pistol>()->BulletNoLimit = true;
        world->MakeTemplate(*handgunTemplate);
    }
    void MakeHud() {
        GameObject* h = Make("HUDManager");
        hud = h->AddComponent<game::UIManager>();
        hud->HUD = Make("HUD");
        GameObject* stick = world->CreateStaged("AtkBn_Right");
        stick->AddComponent<AtkBtn>();
        world->MakeTemplate(*stick);
        hud->Atkbtn = stick;
        hud->ShootAcount = Make("ShootAcount");
        GameObject* panel = Make("Panel", &hud->ShootAcount->transform());
        hud->ShootAcountPicture = panel->AddComponent<Image>();
        hud->ShootAcountFill = Make("Fill", &panel->transform())->AddComponent<Image>();
        stockText = Make("Count", &panel->transform())->AddComponent<Text>();
        hud->ShootAcountCount = stockText;
        hud->HandgunImage = Make("HandgunImage");
    }
    /// A pistol held by the player, its muzzle looking along +z.
    pistol* Held(float recoil = 0, int stock = 10, const std::string& name = "") {
        return Member<pistol>(recoil, stock, name);
    }
    /// A weapon of class W held by the player (or under `parent`), its muzzle at the holder
    /// looking along +z: damage 4, liftTime 1.5, firing the test's bullet; `setUp` adjusts it
    /// before it is made.
    template <class W>
    W* Member(float recoil = 0, int stock = 10, const std::string& name = "",
              std::function<void(W&)> setUp = {}, Transform* parent = nullptr) {
        if (!parent) parent = &player->weapon_position->transform();
        GameObject* g = world->CreateStaged("Weapon", parent);
        auto* w = g->AddComponent<W>();
        w->bulletPrefab = bulletTemplate;
        w->firePosition = &world->CreateStaged("Muzzle", &g->transform())->transform();
        if constexpr (std::is_base_of_v<game::CharacterGunWeapon, W>) w->recoil = recoil;
        w->BulletAcount = w->StartAcount = stock;
        w->WeaponName = name;
        w->damage = 4;
        w->liftTime = 1.5f;
        if (setUp) setUp(*w);
        world->Awaken(*g, parent);
        return w;
    }
    std::vector<game::Projectile*> Shots() const {
        return world->FindComponents<game::Projectile>();
    }
    int Named(const std::string& name) const {
        int n = 0;
        world->ForEachObject([&](GameObject& g) { n += g.name == name; });
        return n;
    }
    /// Pushes the attack stick's handle off its rest position (the stick exists after the
    /// first weapon's first frame).
    void HoldAttack() {
        if (!CharacterWeapon::_atkBtn.get()) {
            AtkBtn::IfShoot = true;  // an AI owner makes no stick
            return;
        }
        Transform& handle = CharacterWeapon::_atkBtn->transform();
        handle.SetPosition(handle.position() + Vector3{20, 0, 0});
    }
};

}  // namespace arena::test
