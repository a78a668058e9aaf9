#include "app/autoplay/AutoplayPilot.h"

#include "app/autoplay/FootingProbe.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitList.h"
#include "game/characters/AtkBtn.h"
#include "game/characters/CharacterDash.h"
#include "game/characters/CharacterMovement.h"
#include "game/characters/CharacterOrientation.h"
#include "game/upgrades/UpgradeSelector.h"
#include "game/upgrades/UpgradeZone.h"
#include "game/weapons/CharacterGrenadeWeapon.h"
#include "game/weapons/CharacterWeapon.h"

#include <algorithm>
#include <cmath>

namespace arena::app {
namespace {

Vector2 FlatDirection(Vector3 from, Vector3 to) {
    const Vector2 d{to.x - from.x, to.z - from.z};
    const float length = glm::length(d);
    return length > 1e-4f ? d / length : Vector2{0};
}

/// Cosine of the largest angle between the aim and the target's direction (2 degrees).
constexpr float kAimTolerance = 0.9994f;

bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= float(Screen::width()) && p.y <= float(Screen::height());
}

/// What the figure's aiming sees of a pointer position: the camera it looks through, the
/// widgets that would take the press instead, and the layers its aiming ray stops at.
struct PointerAim {
    const Camera& camera;
    const HitList& widgets;
    LayerMask aimLayers;
};

/// Whether the figure's aiming ray through `p` lands on a point in the direction of `target`
/// (a wall or rock under the pointer would turn the figure towards itself).
bool PointsAt(const PointerAim& aim, Vector2 p, Vector3 from, Vector3 target) {
    const Ray ray = aim.camera.ScreenPointToRay({p.x, p.y, 0});
    auto hit = Physics::Raycast(ray.origin, ray.direction, Physics::kInfinity, aim.aimLayers);
    return hit &&
           glm::dot(FlatDirection(from, hit->point), FlatDirection(from, target)) > kAimTolerance;
}

/// A pointer position that aims from the player at the target: the target's own place on the
/// screen, or, when the screen's border, a widget or a wall is in the way, a place nearer the
/// player on the same line (aiming only needs the direction).
std::optional<Vector2> AimPoint(const PointerAim& aim, Vector3 from, Vector3 target) {
    const Vector3 at = aim.camera.WorldToScreenPoint(target);
    const Vector3 origin = aim.camera.WorldToScreenPoint(from);
    if (at.z <= 0 || origin.z <= 0) return std::nullopt;
    for (float share : {1.0f, 0.75f, 0.5f, 0.3f, 0.15f}) {
        const Vector2 p = Vector2(origin) + (Vector2(at) - Vector2(origin)) * share;
        if (OnScreen(p) && !aim.widgets.Raycast(p) && PointsAt(aim, p, from, target)) return p;
    }
    return std::nullopt;
}

/// The attack stick, for a figure that cannot aim by the pointer and a level that has a stick
/// held to fire. A figure that turns its model towards the pointer is aimed that way even when
/// the stick is there: while a finger holds the stick it is also the pointer, so the model
/// would turn towards the stick's place on the screen as well as along the stick.
VariableJoystick* AttackStick(const game::Character& player) {
    const auto* aim = player.GetComponent<game::CharacterOrientation>();
    if (aim && aim->enabled() && aim->rotationModel) return nullptr;
    game::AtkBtn* button = game::CharacterWeapon::_atkBtn.Get();
    if (!button || button->OneButton || !button->gameObject().activeInHierarchy()) return nullptr;
    return button->variableJoystick.Get();
}

/// The movement stick, when the player figure walks by it rather than by the axes.
VariableJoystick* MovementStick(const game::Character& player) {
    const auto* mover = player.GetComponent<game::CharacterMovement>();
    return mover && mover->Phone && mover->CanMove ? mover->variableJoystick.Get() : nullptr;
}

/// The enemy to shoot at, and whether the shot is clear.
struct Target {
    Vector3 at{0};
    bool clear = true;
};

/// The nearest enemy in range that no wall hides, else the nearest in range (walls in the way
/// of every shot): no bullet is spent on a crate while another enemy stands in the open.
std::optional<Target> ChooseTarget(const PilotView& view) {
    std::vector<std::pair<float, Vector3>> inRange;
    for (const Vector3& e : view.enemies) {
        const float d = math::Magnitude(e - view.playerPosition);
        if (d <= AutoplayPilot::kAimRange) inRange.push_back({d, e});
    }
    if (inRange.empty()) return std::nullopt;
    std::stable_sort(inRange.begin(), inRange.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const GroundLayers layers = GroundLayers::Of(*view.player);
    for (const auto& [d, e] : inRange)
        if (ClearShot(layers, view.playerPosition, e)) return Target{e, true};
    return Target{inRange.front().second, false};
}

/// The thrown weapon's aim pad, while one is up, and the screen place of its marker.
struct AimPad {
    GameObject* pad = nullptr;
    Vector2 marker{0};
};
std::optional<AimPad> FindAimPad() {
    GameObject* pad = GameObject::Find(game::CharacterGrenadeWeapon::kAimPadName);
    if (!pad || !pad->activeInHierarchy() || pad->transform().childCount() == 0)
        return std::nullopt;
    auto* marker = pad->transform().GetChild(0)->gameObject().GetComponent<RectTransform>();
    auto place = marker ? ScreenRectOf(*marker) : std::nullopt;
    if (!place) return std::nullopt;
    return AimPad{pad, place->centre};
}

}  // namespace

void AutoplayPilot::Feed(InputState& state) {
    const double now = world_.time().realTime;
    if (now < nextDecision_) return;
    // Kept on a fixed grid, so that frame times that do not divide it evenly cannot drift it.
    while (nextDecision_ <= now) nextDecision_ += 1 / kDecisionsPerSecond;
    const PilotView view = LookAt(world_);
    intent_ = {};
    if (menus_)
        if (GameObject* button = menuPilot_.NextButton(world_, view))
            return FollowMenus(state, *button);
    if (view.resultsShown || (!view.player && !view.revivalContinue)) return LetGo(state);
    if (view.revivalContinue) return ClickButton(state, *view.revivalContinue);
    if (view.buffPanelClick) return ClickButton(state, *view.buffPanelClick);
    if (view.swapScreenClick) return ClickButton(state, *view.swapScreenClick);
    if (view.upgradeScreen) return Shop(state, *view.upgradeScreen);
    Play(state, view);
}

void AutoplayPilot::Play(InputState& state, PilotView view) {
    Vector2 direction{0};
    if (view.playerControlled) {
        const std::optional<Target> target = ChooseTarget(view);
        if (target) intent_.target = target->at;
        if (TapAimPad(state)) return;
        if (target && !target->clear) view.quarry = target->at;
        // A close-quarters weapon must be taken to the enemy.
        if (target && Steering::ThreatRadius(view) < Steering::kThreatRadius &&
            math::Magnitude(target->at - view.playerPosition) > view.reach * 0.8f)
            view.quarry = target->at;
        // Enemies all out of range (waiting where they came in, out of sight of the player):
        // go and find the nearest, or the run would stand still.
        const int nearest = view.NearestEnemy(view.playerPosition);
        if (!target && nearest >= 0) view.quarry = view.enemies[std::size_t(nearest)];
        view.errand = shopper_.Errand(view);
        const GroundLayers layers = GroundLayers::Of(*view.player);
        const FootingProbe probe = [&layers](Vector3 from, Vector3 to) {
            return ProbeFooting(layers, from, to);
        };
        direction = steering_.Choose(view, probe);
        Walk(state, view, direction);
        Dash(state, view, direction, probe);
    } else {
        Walk(state, view, direction);
        PressDash(state, false);
    }
    Aim(state, view);
    PressZoneKey(state, shopper_.AtCounter(view) ? view.upgradeZone : nullptr);
}

void AutoplayPilot::PressZoneKey(InputState& state, const game::UpgradeZone* zone) {
    // Down for one decision, up for the next: each press is seen once.
    if (zoneKeyHeld_) {
        state.SetKey(*zoneKeyHeld_, false);
        zoneKeyHeld_.reset();
    } else if (zone) {
        state.SetKey(zone->inputKey, true);
        zoneKeyHeld_ = zone->inputKey;
    }
}

void AutoplayPilot::Shop(InputState& state, const game::UpgradeSelector& screen) {
    PressZoneKey(state, nullptr);
    if (GameObject* button = shopper_.NextClick(screen)) ClickButton(state, *button);
}

void AutoplayPilot::Dash(InputState& state, const PilotView& view, Vector2 direction,
                         const FootingProbe& probe) {
    // A press is one decision long: let go first, so the next press is seen going down.
    if (dashHeld_ || direction == Vector2{0}) return PressDash(state, false);
    const auto* dash = view.player->GetComponent<game::CharacterDash>();
    if (!dash || !dash->ready() || !Steering::AboutToBeHit(view, view.playerPosition)) return;
    // The whole way is looked at a stretch at a time: a dash can cut the corner of a pool or a pit
    // row that neither its end nor its middle lies over.
    const Vector3 step = Vector3{direction.x, 0, direction.y} * kDashProbeStep;
    const int stretches = std::max(1, int(std::ceil(dash->dashDistance / kDashProbeStep)));
    for (int i = 0; i < stretches; ++i) {
        const Vector3 from = view.playerPosition + step * float(i);
        if (probe(from, from + step) != Footing::Solid) return;
    }
    PressDash(state, true);
}

void AutoplayPilot::PressDash(InputState& state, bool down) {
    state.SetKey(KeyCode::F, down);
    dashHeld_ = down;
    intent_.dashing = down;
}

void AutoplayPilot::Walk(InputState& state, const PilotView& view, Vector2 direction) {
    intent_.move = direction;
    if (VariableJoystick* stick = MovementStick(*view.player)) {
        moveFinger_.Hold(state, *stick, direction);
        return;
    }
    moveFinger_.Lift(state);
    state.SetAxis("Horizontal", direction.x);
    state.SetAxis("Vertical", direction.y);
    axesHeld_ = true;
}

void AutoplayPilot::Aim(InputState& state, const PilotView& view) {
    if (VariableJoystick* stick = AttackStick(*view.player)) {
        pointsWithMouse_ = false;
        state.fingerPointer = true;
        HoldButton(state, false);
        const Vector2 d =
            intent_.target ? FlatDirection(view.playerPosition, *intent_.target) : Vector2{0};
        attackFinger_.Hold(state, *stick, d);
        intent_.firing = attackFinger_.down();
        return;
    }
    attackFinger_.Lift(state);
    pointsWithMouse_ = true;
    state.fingerPointer = false;
    AimWithPointer(state, view);
}

void AutoplayPilot::AimWithPointer(InputState& state, const PilotView& view) {
    const Camera* camera = Camera::main();
    const auto* orientation = view.player->GetComponent<game::CharacterOrientation>();
    std::optional<Vector2> point;
    if (camera && orientation && intent_.target) {
        const HitList widgets = HitList::Build(false);
        point = AimPoint({*camera, widgets, orientation->layerMask}, view.playerPosition,
                         *intent_.target);
    }
    if (!point) return HoldButton(state, false);
    state.pointer = *point;
    // Held, yet the figure is not firing: the press came while it could not act, or the attack
    // was cleared under the held button (a newly made attack stick starts released). Let go
    // until the next decision so that the next press is seen.
    const bool refire = buttonHeld_ && !game::AtkBtn::IfShoot.get();
    HoldButton(state, !refire);
    intent_.firing = buttonHeld_;
}

bool AutoplayPilot::TapAimPad(InputState& state) {
    if (padFingerDown_) return LiftPadFinger(state), true;  // the lift that completes the tap
    const double now = world_.time().realTime;
    const Camera* camera = Camera::main();
    const auto pad = FindAimPad();
    if (!pad || !camera || !intent_.target || now < nextPadTap_) return false;
    const Vector3 at = camera->WorldToScreenPoint(*intent_.target);
    const Vector2 p{at.x, at.y};
    if (at.z <= 0 || !OnScreen(p) || glm::distance(p, pad->marker) < kPadSlack) return false;
    // Only where the pad itself takes the tap (not the sticks or a button over it).
    const Graphic* hit = HitList::Build(false).Raycast(p);
    if (!hit ||
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(&hit->gameObject()) != pad->pad)
        return false;
    moveFinger_.Lift(state);
    attackFinger_.Lift(state);
    HoldButton(state, false);
    state.Touch(kPadFinger, p);
    // The mouse goes there too: a pointer left on a place the mouse already was would otherwise
    // stay at the tap when the next click moves the mouse back to that place.
    state.pointer = p;
    padFingerDown_ = true;
    nextPadTap_ = now + kPadTapEvery;
    return true;
}

void AutoplayPilot::LiftPadFinger(InputState& state) {
    if (padFingerDown_) state.Lift(kPadFinger);
    padFingerDown_ = false;
}

void AutoplayPilot::ClickButton(InputState& state, GameObject& button) {
    moveFinger_.Lift(state);
    attackFinger_.Lift(state);
    LiftPadFinger(state);
    auto* rect = button.GetComponent<RectTransform>();
    auto place = rect ? ScreenRectOf(*rect) : std::nullopt;
    if (!place) return;
    state.pointer = place->centre;
    intent_.clickingButton = true;
    if (buttonHeld_) return HoldButton(state, false);  // the release that completes a click
    const Graphic* hit = HitList::Build(false).Raycast(place->centre);
    GameObject* over =
        hit ? ExecuteEvents::GetEventHandler<IPointerClickHandler>(&hit->gameObject()) : nullptr;
    intent_.clickingButton = over == &button;
    HoldButton(state, intent_.clickingButton);
}

void AutoplayPilot::FollowMenus(InputState& state, GameObject& button) {
    if (buttonHeld_) menuPilot_.Clicked(button);  // this decision lets go: the click
    ClickButton(state, button);
}

void AutoplayPilot::HoldButton(InputState& state, bool held) {
    state.SetMouseButton(0, held);
    buttonHeld_ = held;
}

void AutoplayPilot::LetGo(InputState& state) {
    moveFinger_.Lift(state);
    attackFinger_.Lift(state);
    HoldButton(state, false);
    PressZoneKey(state, nullptr);
    LiftPadFinger(state);
    if (dashHeld_) PressDash(state, false);
    if (!axesHeld_) return;
    state.SetAxis("Horizontal", std::nullopt);
    state.SetAxis("Vertical", std::nullopt);
    axesHeld_ = false;
}

}  // namespace arena::app
