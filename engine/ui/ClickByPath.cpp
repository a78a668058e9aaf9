/*
 * Checks that a click on a path would land, then sends a press and a release through UiSystem.
 * ClickTarget resolves the object that would handle the click, ScreenCentre gives the point, and a
 * raycast there must lead to that same handler. A check that fails reports its reason through Fail
 * and returns before any pointer event is sent.
 */
#include "engine/ui/ClickByPath.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace arena {
namespace {

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

/// The middle of the object's rectangle in screen pixels.
bool ScreenCentre(GameObject& g, Vector2& out) {
    auto* rect = g.GetComponent<RectTransform>();
    Canvas* canvas = Canvas::RootOf(g);
    if (!rect || !canvas) return false;
    // The mean of the four corners is the centre even when the rectangle is rotated or scaled.
    Vector3 sum{0};
    for (const Vector3& c : rect->GetWorldCorners()) sum += c;
    out = RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), sum / 4.0f);
    return true;
}

/// The object that would take a click on `path`, or null with the reason.
GameObject* ClickTarget(World& world, const std::string& path, std::string* error) {
    GameObject* g = world.FindByPath(path);
    // The comma operator discards Fail's result, so the function returns the null after it.
    if (!g) return Fail(error, "no object at " + path), nullptr;
    if (!g->activeInHierarchy()) return Fail(error, path + " is inactive"), nullptr;
    // The handler may be an ancestor: a path to a label inside a button yields the button.
    GameObject* target = ExecuteEvents::GetEventHandler<IPointerClickHandler>(g);
    if (!target)
        return Fail(error, path + " is not clickable: nothing on it handles a click"), nullptr;
    if (auto* s = target->GetComponent<Selectable>(); s && !s->IsInteractable())
        return Fail(error, path + " is not interactable"), nullptr;
    return target;
}

}  // namespace

bool ClickByPath(World& world, const std::string& path, std::string* error) {
    GameObject* target = ClickTarget(world, path, error);
    if (!target) return false;
    Vector2 p;
    // The point is the middle of the named object, not of the handler above it.
    if (!ScreenCentre(*world.FindByPath(path), p))
        return Fail(error, path + " is not a widget on a canvas");
    if (p.x < 0 || p.y < 0 || p.x > float(Screen::width()) || p.y > float(Screen::height()))
        return Fail(error, path + " is off the screen");
    UiSystem& ui = UiSystem::Of(world);
    Graphic* hit = ui.Raycast(p);
    // Handlers are compared rather than graphics, so a hit on a child of the target still counts.
    GameObject* over =
        hit ? ExecuteEvents::GetEventHandler<IPointerClickHandler>(&hit->gameObject()) : nullptr;
    if (over != target)
        return Fail(error, path + " is covered by " +
                               (hit ? hit->gameObject().Path()
                                    : std::string("nothing that takes the pointer")));
    ui.PointerDown(UiSystem::kScriptPointer, p);
    ui.PointerUp(UiSystem::kScriptPointer, p);
    return true;
}

}  // namespace arena
