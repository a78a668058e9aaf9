#pragma once
// AudioListener: the ears of the scene, normally on the main camera. Sounds of the effects bus
// sit in the stereo field by their place across the view: a source `panWidth` units to the
// listener's right (along its right axis, at any depth) plays fully on the right. Music is never
// placed.

#include "engine/core/Core.h"

namespace arena {

/// Where the mix is heard from.
class AudioListener : public Component {
public:
    /// The listener in use: the last one enabled.
    static inline ClassWide<Ref<AudioListener>> current;

    /// World units from the middle of the view to a side of it, above 0.
    float panWidth = 14;

    template <class V>
    void Reflect(V& v) {
        v.Field("panWidth", panWidth).Range(0.001, 100000);
    }

    /// -1 (left) to 1 (right) for a sound at `position`.
    float PanOf(const Vector3& position) const;

    void OnEnable() override { current = Ref<AudioListener>(this); }
};

}  // namespace arena
