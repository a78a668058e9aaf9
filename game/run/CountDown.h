#pragma once
// CountDown: a stand-alone label that counts 30 down to 1, one step per second of game time, and
// keeps showing 1 at the end.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace arena::game {

/// A 30-second count-down label.
class CountDown : public Component {
public:
    /// The label.
    Ref<Text> deathTime;
    /// Seconds left, 30 down to 0.
    int timer = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("deathTime", deathTime);
        v.State("timer", timer);
    }

    void Start() override;

private:
    Routine Count();
    void Show();
};

}  // namespace arena::game
