/*
 * Turns the frame's mouse or touch input into widget events and tracks the focused object.
 * BeginFrame builds the hit list, feeds the pointers through PointerDown, PointerMove and
 * PointerUp, then serves the selected object and navigation. Each pressed pointer has a record in
 * pointers_, made on press and erased on release, which carries press, drag and click state
 * between frames. Focus changes made here go through SetSelected, which sends the deselect and
 * select events.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitList.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace arena {

UiSystem::UiSystem() {
    // Input must take the frame's input before widgets read it.
    Input::Of(World::Current());
}

UiSystem& UiSystem::Of(World& world) {
    if (UiSystem* ui = world.FindSystem<UiSystem>()) return *ui;
    Input::Of(world);
    return world.AddSystem<UiSystem>();
}

std::vector<Graphic*> UiSystem::DrawList() const {
    return HitList::Build(false).graphics();
}

Graphic* UiSystem::Raycast(Vector2 screen, Camera** camera) const {
    // The frame's list exists only while BeginFrame runs; at other times one is built for this
    // call.
    if (frameList_) return frameList_->Raycast(screen, camera);
    return HitList::Build(false).Raycast(screen, camera);
}

void UiSystem::SetSelected(GameObject* object) {
    if (selecting_ || object == selected_.Get()) return;
    selecting_ = true;  // a handler that selects again must not recurse
    GameObject* old = selected_.Get();
    // Stored before the handlers run, so they already see the new selection when they ask for it.
    selected_ = object;
    ExecuteEvents::Execute<IDeselectHandler>(old, "OnDeselect", [](auto& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(object, "OnSelect", [](auto& h) { h.OnSelect(); });
    selecting_ = false;
}

void UiSystem::BeginFrame() {
    // One walk lays everything out and lists what pointers can hit this frame.
    HitList list = HitList::Build(true);
    frameList_ = &list;
    // While there is a touch the mouse is ignored, so one finger cannot act as two pointers.
    if (Input::touchCount() > 0)
        ProcessTouches();
    else
        ProcessMouse();
    UpdateSelected();
    // The list is a local of this function, so the pointer must be cleared before it goes away.
    frameList_ = nullptr;
}

void UiSystem::ProcessMouse() {
    const Vector2 p = Input::mousePosition();
    const int id = PointerEventData::kMouse;
    if (Input::GetMouseButtonDown(0))
        PointerDown(id, p);
    else if (Input::GetMouseButtonUp(0))
        PointerUp(id, p);
    else if (Input::GetMouseButton(0))
        PointerMove(id, p);
}

void UiSystem::ProcessTouches() {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        if (t.phase == TouchPhase::Began)
            PointerDown(t.fingerId, t.position);
        else if (t.phase == TouchPhase::Ended)
            PointerUp(t.fingerId, t.position);
        else
            PointerMove(t.fingerId, t.position);
    }
}

void UiSystem::UpdateSelected() {
    GameObject* s = selected_.Get();
    // Drops the focus of an object that was deactivated, before it can receive update or submit
    // events.
    if (s && !s->activeInHierarchy()) SetSelected(s = nullptr);
    if (s)
        ExecuteEvents::Execute<IUpdateSelectedHandler>(s, "OnUpdateSelected",
                                                       [](auto& h) { h.OnUpdateSelected(); });
    Navigate();
    // Read again because the update handler or Navigate may have moved the focus; a submit in the
    // same frame goes to the new object.
    s = selected_.Get();
    if (s && Input::GetButtonDown("Submit"))
        ExecuteEvents::Execute<ISubmitHandler>(s, "OnSubmit", [](auto& h) { h.OnSubmit(); });
}

void UiSystem::Navigate() {
    const Vector2 move{Input::GetAxisRaw("Horizontal"), Input::GetAxisRaw("Vertical")};
    Vector2 direction{0};
    // Moves once per push, when an axis leaves zero: readings of 0, 1, 1, 0, 1 move on the second
    // and fifth frames. If both axes leave zero together, horizontal wins.
    if (move.x != 0 && lastMove_.x == 0)
        direction = {move.x > 0 ? 1.0f : -1.0f, 0};
    else if (move.y != 0 && lastMove_.y == 0)
        direction = {0, move.y > 0 ? 1.0f : -1.0f};
    // Recorded before the early return, so an axis already held when a widget gains focus does not
    // count as a new push.
    lastMove_ = move;
    GameObject* from = selected_.Get();
    auto* current = from ? from->GetComponent<Selectable>() : nullptr;
    if (direction == Vector2(0) || !current || current->HoldsKeyboard()) return;
    if (Selectable* next = current->FindSelectable(direction)) SetSelected(&next->gameObject());
}

void UiSystem::PointerDown(int id, Vector2 screen) {
    using namespace ExecuteEvents;
    // Starts from a blank record, so nothing is left over from an earlier press with the same id.
    PointerEventData& e = pointers_[id] = PointerEventData{};
    e.pointerId = id;
    e.position = e.pressPosition = screen;
    e.eligibleForClick = true;
    Graphic* hit = Raycast(screen, &e.pressEventCamera);
    GameObject* over = hit ? &hit->gameObject() : nullptr;
    e.pointerEnter = over;
    // Pressing anything that cannot take the focus takes it away from the selected object.
    if (GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelected(nullptr);
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(over, "OnPointerDown",
                                                              [&](auto& h) { h.OnPointerDown(e); });
    // An object that handles clicks but not presses is still remembered as pressed, since
    // PointerUp only clicks the object stored here.
    e.pointerPress = press ? press : GetEventHandler<IPointerClickHandler>(over);
    // Looked up apart from the press, so a button can be pressed while the ScrollRect around it
    // receives the drag.
    e.pointerDrag = GetEventHandler<IDragHandler>(over);
    // Runs before any movement is judged, which lets sliders and scrollbars turn the drag
    // threshold off in time.
    Execute<IInitializePotentialDragHandler>(e.pointerDrag.Get(), "OnInitializePotentialDrag",
                                             [&](auto& h) { h.OnInitializePotentialDrag(e); });
}

void UiSystem::BeginDragIfFar(PointerEventData& e) {
    using namespace ExecuteEvents;
    if (e.dragging || !e.pointerDrag) return;
    const float moved = glm::length(e.position - e.pressPosition);
    // Without the threshold a drag still needs some movement, so a plain press does not start one.
    if (moved == 0 || (e.useDragThreshold && moved < dragThreshold)) return;
    e.dragging = true;
    Execute<IBeginDragHandler>(e.pointerDrag.Get(), "OnBeginDrag",
                               [&](auto& h) { h.OnBeginDrag(e); });
    // Dragging something other than what was pressed cancels the press, as a scroll would.
    if (e.pointerPress != e.pointerDrag) {
        Execute<IPointerUpHandler>(e.pointerPress.Get(), "OnPointerUp",
                                   [&](auto& h) { h.OnPointerUp(e); });
        // Clearing both fields keeps PointerUp from sending a second OnPointerUp or a click to the
        // object just released.
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
    }
}

void UiSystem::PointerMove(int id, Vector2 screen) {
    auto it = pointers_.find(id);
    // A pointer with no record was never pressed here, so its movement is ignored.
    if (it == pointers_.end()) return;
    PointerEventData& e = it->second;
    // Taken before position is overwritten, as it is the step since the last event.
    e.delta = screen - e.position;
    e.position = screen;
    BeginDragIfFar(e);
    if (e.dragging && e.delta != Vector2(0))
        ExecuteEvents::Execute<IDragHandler>(e.pointerDrag.Get(), "OnDrag",
                                             [&](auto& h) { h.OnDrag(e); });
}

void UiSystem::PointerUp(int id, Vector2 screen) {
    using namespace ExecuteEvents;
    if (!pointers_.count(id)) return;
    // Handles the last stretch of movement first, so the release point can still start a drag or
    // send a final OnDrag.
    PointerMove(id, screen);
    // Copied out because the record is erased before the handlers below run, and they still need
    // its data.
    PointerEventData e = pointers_[id];
    pointers_.erase(id);
    Execute<IPointerUpHandler>(e.pointerPress.Get(), "OnPointerUp",
                               [&](auto& h) { h.OnPointerUp(e); });
    Graphic* hit = Raycast(screen);
    e.pointerEnter = hit ? &hit->gameObject() : nullptr;
    GameObject* click = GetEventHandler<IPointerClickHandler>(e.pointerEnter.Get());
    // A click needs the release to land on the object that was pressed; sliding off it before
    // letting go cancels the click.
    if (e.eligibleForClick && e.pointerPress && e.pointerPress.Get() == click)
        Execute<IPointerClickHandler>(click, "OnPointerClick",
                                      [&](auto& h) { h.OnPointerClick(e); });
    if (e.dragging)
        Execute<IEndDragHandler>(e.pointerDrag.Get(), "OnEndDrag",
                                 [&](auto& h) { h.OnEndDrag(e); });
}

}  // namespace arena
