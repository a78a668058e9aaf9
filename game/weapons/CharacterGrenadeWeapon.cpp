/*
 * Aims through a HUD pad and sends one shot from the muzzle to the aimed point. Start links the
 * pad, its marker and its picture, and taps move the latter two through AimMove and AimImageMove.
 * ShootStart has Target turn the marker's screen position into a world point, which sets both the
 * arc and the push. Update handles input first, then shows the held stock, and at zero RunOut
 * removes the pad and swaps the weapon.
 */
#include "game/weapons/CharacterGrenadeWeapon.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/hud/UIManager.h"
#include "game/projectiles/ParabolicProjectile.h"

namespace arena::game {
namespace {

// Empty when the pad has too few children: with one child, index 1 gives no picture, and the users
// of the reference check for that.
Ref<RectTransform> ChildRect(GameObject& pad, int index) {
    Transform& t = pad.transform();
    if (t.childCount() <= index) return {};
    return Ref<RectTransform>(t.GetChild(index)->gameObject().GetComponent<RectTransform>());
}

}  // namespace

void CharacterGrenadeWeapon::Initialization() {
    // The owner in the parents; the cooldown starts at 0, so the first throw can go at once.
    FindOwnerInParents();
    _camera = Camera::main();
}

void CharacterGrenadeWeapon::Start() {
    CharacterWeapon::Start();
    // A pad already in the scene is taken first, for any owner; a held grenade then points the
    // same references at its own copy, or keeps the found pad when the HUD has no template.
    if (GameObject* pad = GameObject::Find(kAimPadName)) TakePad(*pad);
    if (IsHeld()) PutUpPad();
}

void CharacterGrenadeWeapon::PutUpPad() {
    UIManager* hud = UIManager::uIManager.Get();
    if (!hud || !hud->AimBG) return;
    GameObject* pad = Instantiate(*hud->AimBG, hud->Aim ? &hud->Aim->transform() : nullptr);
    if (!pad) return;
    if (auto* button = pad->GetComponent<Button>()) {
        button->onClick.AddListener(this, &CharacterGrenadeWeapon::AimMove);
        button->onClick.AddListener(this, &CharacterGrenadeWeapon::AimImageMove);
    }
    TakePad(*pad);
}

void CharacterGrenadeWeapon::TakePad(GameObject& pad) {
    AimBG = &pad;
    Aim = ChildRect(pad, 0);
    AimImage = ChildRect(pad, 1);
}

void CharacterGrenadeWeapon::OnDestroy() {
    // Only a held grenade removes the pad, since another owner may merely have found it by name.
    if (IsHeld() && AimBG) Destroy(AimBG.Get());
}

void CharacterGrenadeWeapon::Update() {
    HandleInput();
    // The stock as the other weapons show it; the handgun fallback never shows it.
    if (name() == "Handgun(Clone)" || !IsHeld() || BulletNoLimit) return;
    ShowFill();
    if (BulletAcount <= 0) RunOut();
}

// The fill is the share of the start stock left: 3 of 12 gives 0.25. The casts to float keep the
// division from truncating to 0.
void CharacterGrenadeWeapon::ShowFill() {
    ShowStock();
    UIManager* hud = UIManager::uIManager.Get();
    if (hud && hud->ShootAcountFill)
        hud->ShootAcountFill->fillAmount =
            StartAcount > 0 ? float(BulletAcount) / float(StartAcount) : 0;
}

void CharacterGrenadeWeapon::RunOut() {
    if (AimBG) Destroy(AimBG.Get());
    // Cleared at once so that OnDestroy, when this weapon goes, does not destroy the pad a second
    // time.
    AimBG = {};
    ReplaceByHandgun();
}

void CharacterGrenadeWeapon::AimMove() {
    UIManager* hud = UIManager::uIManager.Get();
    RectTransform* canvas =
        hud && hud->GameCancas ? hud->GameCancas->GetComponent<RectTransform>() : nullptr;
    Vector2 local;
    // The conversion comes last in the test, so `local` is read only after it has succeeded;
    // otherwise the marker stays where it was.
    if (!Aim || !canvas ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas, Input::mousePosition(),
                                                                  nullptr, local))
        return;
    Aim->transform().localPosition = {local.x, local.y, 0};
}

void CharacterGrenadeWeapon::AimImageMove() {
    UIManager* hud = UIManager::uIManager.Get();
    if (!AimImage) return;
    const Vector2 p = Input::mousePosition();
    // A screen-space canvas without an interface camera has screen pixels for its world.
    Vector3 world = hud && hud->UIcamera ? hud->UIcamera->ScreenToWorldPoint({p.x, p.y, 1})
                                         : Vector3(p.x, p.y, 0);
    // Depth is fixed at 1 whichever branch gave x and y.
    world.z = 1;
    AimImage->transform().SetPosition(world);
}

Vector3 CharacterGrenadeWeapon::Target() const {
    const Camera* camera = _camera.Get();
    // Without a camera there is no ray to cast, so the throw goes maxDistance straight ahead of
    // the muzzle.
    if (!camera) return MuzzlePosition() + MuzzleForward() * maxDistance;
    // The null camera matches a screen-space canvas, where world positions are already pixels.
    // Without a marker the aim falls to screen point (0, 0).
    const Vector2 screen =
        Aim ? RectTransformUtility::WorldToScreenPoint(nullptr, Aim->transform().position())
            : Vector2{0, 0};
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    if (auto hit = Physics::Raycast(ray.origin, ray.direction, Physics::kInfinity, groundLayer))
        return hit->point;
    return camera->ScreenToWorldPoint({screen.x, screen.y, kSkyDistance});
}

void CharacterGrenadeWeapon::ShootStart() {
    if (!Ready()) return;
    RestartCooldown();
    PlayFireEffect();
    // Both ends are fixed before the shot is spawned, so the arc and the push are worked out from
    // the same throw.
    const Vector3 from = MuzzlePosition(), to = Target();
    GameObject* shot = SpawnBullet(bulletPrefab.Get(), from);
    if (auto* p = shot ? shot->GetComponent<Projectile>() : nullptr)
        SetParbolicProjectile(p, from, to);
    if (movement && rotationModel)
        movement->SetImpact(-rotationModel->forward(), Push(math::Distance(from, to)));
    TakeStock();
    if (OwnedByPlayer()) PlayShotSound();
}

// Blends the push by distance: with the defaults, 5 units of 10 is a fraction of 0.5 and a push of
// 12.5. A maxDistance of 0 counts as a full-range throw instead of dividing by zero.
float CharacterGrenadeWeapon::Push(float distance) const {
    const float fraction = maxDistance > 0 ? distance / maxDistance : 1;
    return math::Lerp(minRecoil, maxRecoil, fraction);
}

void CharacterGrenadeWeapon::SetParbolicProjectile(Projectile* projectile, Vector3 start,
                                                   Vector3 end) {
    // The cast gives null for any other projectile, which then gets no arc from here.
    if (auto* arc = dynamic_cast<ParabolicProjectile*>(projectile))
        arc->SetParabolicPosition(start, end);
}

}  // namespace arena::game
