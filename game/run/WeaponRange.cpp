#include "game/run/WeaponRange.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/characters/Character.h"
#include "game/health/CharacterHealth.h"
#include "game/record/ModelPartChange.h"
#include "game/run/LevelManager.h"
#include "game/weapons/CharacterWeapon.h"
#include "game/weapons/WeaponTemplates.h"

#include <cmath>

namespace arena::game {
namespace {

/// How far the attack stick is pushed, as a fraction of its reach.
constexpr float kStickPush = 0.9f;
/// How far the shooter may be pushed from its mark before it walks back, world units.
constexpr float kMarkRadius = 0.4f;
/// Game seconds between the range's taps: the mouse button is let go for one frame, so a
/// press and release clicks what lies under the pointer (the grenade's aim pad takes its mark).
/// Longer than any weapon's charge: letting go starts a charge again.
constexpr double kTapEvery = 1.5;
/// A weapon that has hit nothing this long after it was taken up (or since the last step) has
/// the shooter walk this much closer to the targets, game seconds and world units.
constexpr float kStepAfter = 2, kStepAgainAfter = 1, kStep = 2;
/// The closest the shooter walks up to the nearest target, world units.
constexpr float kStandOff = 1.2f;

Character* Player() {
    LevelManager* level = LevelManager::Instance.Get();
    return level ? level->playerCharacter.Get() : nullptr;
}

}  // namespace

void WeaponRange::Awake() {
    ListWeapons();
    // With no weapon chosen the run starts with the first of the turn.
    if (!ModelPartChange::RealWeapon && !_weapons.empty())
        ModelPartChange::RealWeapon = _weapons[0];
}

void WeaponRange::ListWeapons() {
    if (GameObject* chosen = ModelPartChange::RealWeapon.Get()) {
        const auto* weapon = chosen->GetComponent<CharacterWeapon>();
        _weapons = {chosen};
        _names = {weapon ? weapon->WeaponName : chosen->name};
        return;
    }
    for (const WeaponTemplates::Entry& e : WeaponTemplates::Catalogue())
        if (e.weapon) {
            _weapons.emplace_back(e.weapon);
            _names.push_back(e.name);
        }
}

void WeaponRange::Start() {
    _targets.assign(targetPosts.size(), nullptr);
    _awaySince.assign(targetPosts.size(), -1);
    for (std::size_t i = 0; i < targetPosts.size(); ++i) Stand(i);
    _since = float(Time::GameTime());
    if (weaponLabel && !_names.empty()) weaponLabel->text = _names[0];
    _lastStep = _since;
}

void WeaponRange::Update() {
    StandTargets();
    Character* player = Player();
    if (!player) return;
    if (_weapons.size() > 1 && float(Time::GameTime()) - _since >= secondsPerWeapon) NextWeapon();
    HoldAttack(*player);
    KeepStock(*player);
    WalkUpUntilItHits();
    KeepToTheMark(*player);
}

void WeaponRange::NextWeapon() {
    if (!_weapons.empty()) TakeUp((_current + 1) % int(_weapons.size()));
}

void WeaponRange::TakeUp(int index) {
    Character* player = Player();
    if (!player || !_weapons[std::size_t(index)]) return;
    _current = index;
    _since = _lastStep = float(Time::GameTime());
    _advance = 0;
    _hit = false;
    ExchangeWeapon(*player, _weapons[std::size_t(index)].Get());
    if (weaponLabel) weaponLabel->text = _names[std::size_t(index)];
}

void WeaponRange::HoldAttack(Character& player) {
    if (!aimPoint) return;
    Vector3 to = aimPoint->position() - player.transform().position();
    to.y = 0;
    const Vector3 d = math::Normalized(to) * kStickPush;
    Input& input = Input::Current();
    input.SetAxisOverride("AttackHorizontal", d.x);
    input.SetAxisOverride("AttackVertical", d.z);
    // Weapons that fire on the mouse button aim at the point under the pointer.
    const double now = Time::GameTime();
    const bool tap =
        std::floor(now / kTapEvery) != std::floor((now - Time::DeltaTime()) / kTapEvery);
    input.SetMouseButton(0, !tap);
    if (Camera* camera = Camera::main()) {
        const Vector3 screen = camera->WorldToScreenPoint(aimPoint->position());
        input.SetPointer({screen.x, screen.y});
    }
}

Vector3 WeaponRange::Lane(Vector3 from) const {
    Vector3 to = aimPoint ? aimPoint->position() - from : Vector3{0, 0, 1};
    to.y = 0;
    return math::Normalized(to);
}

float WeaponRange::Reach() const {
    LevelManager* level = LevelManager::Instance.Get();
    GameObject* mark = level ? level->playerSpawnPoint.Get() : nullptr;
    if (!mark) return 0;
    const Vector3 from = mark->transform().position();
    float nearest = 0;
    for (const Ref<Transform>& post : targetPosts)
        if (post) {
            const float along = glm::dot(post->position() - from, Lane(from));
            if (nearest == 0 || along < nearest) nearest = along;
        }
    return std::max(0.0f, nearest - kStandOff);
}

void WeaponRange::WalkUpUntilItHits() {
    // A hit: a target lost health, or one went down (StandTargets noted when).
    const float now = float(Time::GameTime());
    int hurt = 0;
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        if (_awaySince[i] == now) _hit = true;
        if (auto* h = _targets[i] ? _targets[i]->GetComponent<CharacterHealth>() : nullptr)
            hurt += h->maximunHealth - h->currentHealth;
    }
    _hit = _hit || hurt > _hurt;
    _hurt = hurt;
    const float wait = _advance == 0 ? kStepAfter : kStepAgainAfter;
    if (_hit || now - _lastStep < wait) return;
    _advance = std::min(_advance + kStep, Reach());
    _lastStep = now;
}

void WeaponRange::KeepToTheMark(Character& player) {
    // Recoil pushes the shooter back; it walks back to where it started (or to where it walked
    // up to, for a weapon of short reach), as a player would.
    LevelManager* level = LevelManager::Instance.Get();
    GameObject* spawn = level ? level->playerSpawnPoint.Get() : nullptr;
    if (!spawn) return;
    const Vector3 from = spawn->transform().position();
    const Vector3 mark = from + Lane(from) * _advance;
    Vector3 back = mark - player.transform().position();
    back.y = 0;
    const bool away = glm::dot(back, back) > kMarkRadius * kMarkRadius;
    Input& input = Input::Current();
    input.SetAxisOverride("Horizontal",
                          away ? std::optional(math::Normalized(back).x) : std::nullopt);
    input.SetAxisOverride("Vertical",
                          away ? std::optional(math::Normalized(back).z) : std::nullopt);
}

void WeaponRange::KeepStock(Character& player) {
    GameObject* held = player.HeldWeapon();
    auto* weapon = held ? held->GetComponent<CharacterWeapon>() : nullptr;
    if (weapon && !weapon->BulletNoLimit && weapon->BulletAcount * 2 < weapon->StartAcount)
        weapon->BulletAcount = weapon->StartAcount;
}

void WeaponRange::StandTargets() {
    const float now = float(Time::GameTime());
    for (std::size_t i = 0; i < targetPosts.size(); ++i) {
        if (_targets[i]) {
            _awaySince[i] = -1;
            continue;
        }
        if (_awaySince[i] < 0) _awaySince[i] = now;  // just gone (game time is never negative)
        if (now - _awaySince[i] >= targetReturnSeconds) Stand(i);
    }
}

void WeaponRange::Stand(std::size_t post) {
    _awaySince[post] = -1;
    if (targetPrefab && targetPosts[post])
        _targets[post] = Instantiate(*targetPrefab, targetPosts[post]->position(),
                                     targetPosts[post]->rotation());
}

}  // namespace arena::game
