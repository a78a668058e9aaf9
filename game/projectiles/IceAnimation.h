#pragma once
// IceAnimation: on an ice effect, the end of the effect. Close() removes the effect's object;
// it is what the effect's animation calls when it has played. Animations here carry no events,
// so the component watches its animator: once a state that does not loop has played to its
// end, it calls Close() itself.

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"

namespace arena::game {

/// Removes an ice effect when its animation has played.
class IceAnimation : public Component {
public:
    template <class V>
    void Reflect(V& v) {
        v.Op("Close", &IceAnimation::Close);
    }

    void Update() override;
    /// Removes the effect's object.
    void Close();
};

}  // namespace arena::game
