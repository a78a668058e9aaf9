#pragma once
// CameraImpulse: knocks the camera in use (CameraShake) once, when its object first runs: an
// explosion's effect template carries it, so every blast shakes the view by its own weight.

#include "engine/core/Core.h"

namespace arena {

/// A one-off camera knock on the first frame of its object.
class CameraImpulse : public Component {
public:
    /// Trauma added, 0 to 1.
    float trauma = 0.25f;

    template <class V>
    void Reflect(V& v) {
        v.Field("trauma", trauma);
    }

    void Start() override;
};

}  // namespace arena
