/*
 * Connects the scene component to the current world's UiSystem, which holds the selection and the
 * drag threshold. The threshold is copied on enable, so a later change to pixelDragThreshold is
 * passed on at the next enable.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/UiSystem.h"

namespace arena {

EventSystem* EventSystem::current() {
    return current_.Get();
}

GameObject* EventSystem::currentSelectedGameObject() const {
    UiSystem* ui = World::Current().FindSystem<UiSystem>();
    return ui ? ui->selected() : nullptr;
}

void EventSystem::SetSelectedGameObject(Ref<GameObject> object) {
    UiSystem::Of(World::Current()).SetSelected(object.Get());
}

void EventSystem::Awake() {
    UiSystem::Of(World::Current());
}

void EventSystem::OnEnable() {
    current_ = Ref<EventSystem>(this);
    UiSystem::Of(World::Current()).dragThreshold = float(std::max(pixelDragThreshold, 0));
}

void EventSystem::OnDisable() {
    // If another event system has taken over since, it stays current.
    if (current_.Get() == this) current_ = Ref<EventSystem>();
}

void EventSystem::Start() {
    if (firstSelectedGameObject) SetSelectedGameObject(firstSelectedGameObject);
}

}  // namespace arena
