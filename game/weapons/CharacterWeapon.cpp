/*
 * Carries a weapon from input to projectile: Update polls HandleInput, which calls the virtual
 * ShootStart, which passes the cooldown gate and goes through SpawnBullet to MakeShot. The owner
 * found in Initialization decides whether the attack stick and the HUD matter; without a player
 * owner, ShootStart has to be called from elsewhere. The base shot takes no stock: subclasses draw
 * it down, while Update watches BulletAcount and swaps in the handgun once it is spent. The
 * stick's component and its IfShoot flag are shared between weapons.
 */
#include "game/weapons/CharacterWeapon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/RunLink.h"
#include "game/hud/UIManager.h"
#include "game/projectiles/Projectile.h"
#include "game/record/GetItem.h"
#include "game/record/Item.h"

#include <fmt/format.h>

namespace arena::game {

void CharacterWeapon::Initialization() {
    _character = GetComponent<Character>();
    // The first shot waits too: a weapon made at 10 s with fireRate 0.15 is ready at 10.15 s.
    _nextFireTime = Now() + fireRate;
}

bool CharacterWeapon::OwnedByPlayer() const {
    return _character && _character->characterType == CharacterTypes::Player;
}

bool CharacterWeapon::IsHeld() const {
    const Transform* parent = transform().parent();
    return parent && parent->gameObject().name == kHolderName;
}

void CharacterWeapon::Start() {
    // Other owners stop here, or their weapons would overwrite the player's HUD.
    if (!OwnedByPlayer()) return;
    UIManager* hud = UIManager::uIManager.Get();
    // Set both ways, so a limited weapon also hides the panel that an unlimited one left showing.
    if (hud && hud->HandgunImage) hud->HandgunImage->SetActive(BulletNoLimit);
    EnsureAttackStick();
    if (WeaponName.empty()) return;
    if (hud && hud->HandgunImage && BulletNoLimit) NameUnlimited(*hud->HandgunImage);
    if (hud && hud->ShootAcountPicture) hud->ShootAcountPicture->sprite = Picture();
    LookUpStock();
}

void CharacterWeapon::NameUnlimited(GameObject& panel) const {
    // The panel of a weapon that never runs out: its own picture and name beside the ∞.
    Transform* picture = panel.transform().Find("Picture");
    if (auto* image = picture ? picture->gameObject().GetComponent<Image>() : nullptr)
        image->sprite = Picture();
    Transform* label = panel.transform().Find("Label");
    if (auto* text = label ? label->gameObject().GetComponent<Text>() : nullptr)
        text->text = WeaponName + "  ∞";
}

AssetRef CharacterWeapon::Picture() const {
    return Item::WeaponPicture(WeaponName, WeaponImage);
}

// Once a stick exists, later weapons return early and use the class-wide _atkBtn stored when it
// was made.
void CharacterWeapon::EnsureAttackStick() {
    // The level has one attack stick, shown or not.
    if (GameObject::Find(kAttackStickName, /*includeInactive=*/true)) return;
    UIManager* hud = UIManager::uIManager.Get();
    if (!hud || !hud->Atkbtn) return;
    GameObject* stick = Instantiate(*hud->Atkbtn, hud->HUD ? &hud->HUD->transform() : nullptr);
    AtkBn1 = stick;
    _atkBtn = Ref<AtkBtn>(stick ? stick->GetComponentInChildren<AtkBtn>() : nullptr);
    // A new stick starts released, so a press left over from before cannot fire at once.
    AtkBtn::IfShoot = false;
}

void CharacterWeapon::LookUpStock() {
    // The catalogue's stock limit by the weapon's index in the item table; a name that is not
    // there keeps the scene's stock. An empty table leaves StartAcount as set.
    auto state = Item::Current();
    if (!state || state->ItemState.Count() == 0) return;
    const int index = Item::IndexIn(*state, WeaponName);
    if (index >= 0 && index < int(state->AllItemData.size()))
        BulletAcount = state->AllItemData[std::size_t(index)].WeaponProjectileUpperLimit;
    // Runs even when the index was out of range: a scene stock of 12 then shows as 12 / 12.
    StartAcount = BulletAcount;
}

void CharacterWeapon::Update() {
    // Input goes first, so stock spent by this frame's shot reaches the panel, and an emptied
    // weapon is replaced, in the same frame.
    HandleInput();
    if (!OwnedByPlayer() || BulletNoLimit || !IsHeld()) return;
    ShowStock();
    // A member that takes several shots per trigger can step past 0: that is empty too.
    if (BulletAcount <= 0) ReplaceByHandgun();
}

void CharacterWeapon::ShowStock() {
    UIManager* hud = UIManager::uIManager.Get();
    if (!hud || !hud->ShootAcount) return;
    hud->ShootAcount->SetActive(true);
    if (hud->ShootAcountCount)
        hud->ShootAcountCount->text = fmt::format("{0} / {1}", BulletAcount, StartAcount);
}

void CharacterWeapon::ReplaceByHandgun() {
    UIManager* hud = UIManager::uIManager.Get();
    // Hidden here because this weapon will not update again; a successor that counts stock shows
    // the panel itself.
    if (hud && hud->ShootAcount) hud->ShootAcount->SetActive(false);
    GameObject* handgun = RunLink::Current().Handgun();
    Character* player = RunLink::Current().Player();
    if (handgun && player && player->weapon_position)
        Instantiate(*handgun, &player->weapon_position->transform());
    Destroy(&gameObject());
}

void CharacterWeapon::HandleInput() {
    // Polled every frame, so a held stick keeps calling ShootStart and the cooldown sets the pace.
    // OwnedByPlayer must come first: it also proves _character is set before its state is read.
    if (!OwnedByPlayer() || _character->characterState != CharacterConditions::ControlledMovement ||
        !AtkBtn::IfShoot.get())
        return;
    if (_atkBtn) _atkBtn->CharacterRotation();
    ShootStart();
}

void CharacterWeapon::ShootStart() {
    if (!Ready()) return;
    // The cooldown runs from this shot, not from the previous scheduled time.
    RestartCooldown();
    if (firePosition) SpawnBullet(bulletPrefab.Get(), firePosition->position());
    PlayFireEffect();
    PlayShotSound();
}

// Missed time is not made up: a shot at 5.30 s with fireRate 0.15 puts the next at 5.45 s, however
// late this one was.
void CharacterWeapon::RestartCooldown() {
    _nextFireTime = Now() + fireRate;
    ShowAttack();
}

void CharacterWeapon::ShowAttack() {
    if (_character) _character->ShowAttack();
}

void CharacterWeapon::PlayFireEffect() {
    if (fireEffcet) fireEffcet->Play();
}

void CharacterWeapon::PlayShotSound() {
    // An enemy's shot sounds too, from the enemy's own source, placed where it stands.
    if (auto* sound = GetComponent<AudioSource>()) sound->Play();
}

void CharacterWeapon::TakeStock() {
    if (IsHeld()) BulletAcount -= StockPerTrigger();
}

// Only the position is the caller's choice; the direction is the muzzle's even for shots that
// start elsewhere, such as those of Shoot2 in the subclasses.
GameObject* CharacterWeapon::SpawnBullet(GameObject* bulletTemplate, Vector3 position) {
    return MakeShot(bulletTemplate, position, MuzzleForward(), true);
}

Vector3 CharacterWeapon::MuzzlePosition() const {
    return firePosition ? firePosition->position() : transform().position();
}

Vector3 CharacterWeapon::MuzzleForward() const {
    return firePosition ? firePosition->forward() : transform().forward();
}

Vector3 CharacterWeapon::MuzzleRight() const {
    return firePosition ? firePosition->right() : transform().right();
}

DamageSource CharacterWeapon::AttackSource(const std::string& weapon) const {
    const Character* figure = _character.Get();
    return DamageSource::Attack(figure ? figure->gameObject() : gameObject(), weapon);
}

// Returns null without a template or a copy, so callers check before use. A copy without a
// Projectile is still placed and activated, but gets no damage, source, direction or lifetime.
GameObject* CharacterWeapon::MakeShot(GameObject* bulletTemplate, Vector3 position,
                                      Vector3 direction, bool giveLifetime) {
    if (!bulletTemplate) return nullptr;
    GameObject* shot = Instantiate(*bulletTemplate);
    if (!shot) return nullptr;
    shot->transform().SetPosition(position);
    if (auto* p = shot->GetComponent<Projectile>()) {
        p->SetDamage(damage);
        // The template's name, because the copy's own name ends in "(Clone)".
        p->source = AttackSource(bulletTemplate->name);
        p->SetDirection(direction);
        if (giveLifetime) p->SetDestroyMeTime(liftTime);
        // Comes last so that the ability finds the base values already set and can change them.
        if (bulletAbility) bulletAbility->SetupBulletAbility(_character.Get(), p);
    }
    // Activation waits for the set-up, so with a template kept inactive nothing runs on the shot
    // before its damage and direction are in place.
    shot->SetActive(true);
    return shot;
}

}  // namespace arena::game
