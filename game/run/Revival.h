#pragma once
// Revival: the offer made after the player's first death. The panel freezes the game and counts
// 10 seconds of real time down; continuing brings a fresh figure in at the spawn point, declining
// or letting the count run out ends the run. The run ends once, however the two meet.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace arena::game {

/// The revival panel: a 10-second real-time countdown, Continue and Cancel.
class Revival : public Component {
public:
    /// Real seconds the offer stands.
    static constexpr double kOfferSeconds = 10;

    /// Lowered by 1 every frame of the countdown; nothing reads it.
    int CountDown = 10;
    /// Shows the whole seconds left, 10 down to 0.
    Ref<Text> Number;

    template <class V>
    void Reflect(V& v) {
        v.State("CountDown", CountDown);
        v.Field("Number", Number);
        v.Op("Continue", &Revival::Continue);
        v.Op("Cancel", &Revival::Cancel);
    }

    void Start() override;
    /// Brings in a fresh player figure with full health and the chosen weapon.
    void Continue();
    /// Declines: the results screen opens at once.
    void Cancel();

private:
    Routine Countdown();
    /// Ends the run with the results screen, the first time only.
    void EndRun();
    bool decided_ = false;  ///< continued or ended: a later choice does nothing
};

}  // namespace arena::game
