#pragma once
// MenuPilot: the autoplay pilot's way through the front end, as a player goes: on the start
// screen the male figure, on to the name entry, a random name, confirmed; in the main menu the
// start of a run; on the results screen back to the menu. It only picks the button to press
// next (by what the button's click calls, as a player reads its label); the pilot clicks it
// with the pointer. Like a player it looks at each screen for a moment first: half a second
// of real time after a screen appears and after each click. It draws no random numbers.

#include "engine/core/World.h"

#include <string>

namespace arena::app {

struct PilotView;

class MenuPilot {
public:
    /// Real seconds a screen is looked at before the next click.
    static constexpr double kLookTime = 0.5;

    /// The button to click now, or null: nothing to do (a loading screen, a level in play, the
    /// menu once the run is over).
    GameObject* NextButton(World& world, const PilotView& view);
    /// The pilot's click on `button` went through.
    void Clicked(GameObject& button);
    /// A run has been played to its results and the main menu shows again.
    bool Finished(World& world) const;
    bool runPlayed() const { return runPlayed_; }

    /// The first live, clickable button whose click calls `op` (under `within`, if given).
    static GameObject* ButtonCalling(World& world, const char* op, GameObject* within = nullptr);

private:
    GameObject* OnStartScreen(World& world) const;
    GameObject* Choose(World& world, const PilotView& view);

    /// The scene looked at and the real time from which the next click may come.
    std::string scene_;
    double readyAt_ = 0;
    bool runStarted_ = false;
    bool runPlayed_ = false;
};

}  // namespace arena::app
