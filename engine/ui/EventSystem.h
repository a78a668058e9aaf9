#pragma once
// EventSystem: the scene's handle on widget focus (the selected object that keyboard and
// gamepad input go to). The pointer handling itself is the UiSystem's; this component is how
// scenes configure it and how game code reaches the selection.

#include "engine/core/Core.h"

namespace arena {

/// The scene's widget focus: which object is selected, and what is selected at the start.
class EventSystem : public Component {
public:
    /// Selected on the first frame, when set.
    Ref<GameObject> firstSelectedGameObject;
    /// Pixels a pressed pointer moves before it counts as a drag, 0 and up.
    int pixelDragThreshold = 10;

    template <class V>
    void Reflect(V& v) {
        v.Field("firstSelectedGameObject", firstSelectedGameObject);
        v.Field("pixelDragThreshold", pixelDragThreshold).Range(0, 10000);
        v.Op("SetSelectedGameObject", &EventSystem::SetSelectedGameObject);
    }

    /// The event system in charge: the last one enabled, or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const;
    /// Gives the focus to `object` (null: to nothing).
    void SetSelectedGameObject(Ref<GameObject> object);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    static inline ClassWide<Ref<EventSystem>> current_;
};

}  // namespace arena
