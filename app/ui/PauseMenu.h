#pragma once
// PauseMenu: the window's own menu, reachable at any moment with Escape or a controller's
// Start (in the front end Escape is the back key instead): music and effects volume sliders, a frame-rate cap, the screen shake and flash
// switch, and a button to carry on. Opening it stops game time (time scale 0) and closing it
// gives the time scale back, unless the game changed it meanwhile. Built from the engine's
// widgets on a persistent canvas above every other, so the engine handles the pointer, the
// controller focus and the clicks, and the widget painter draws it like any other widget.
//
// In a level Escape also pauses the run itself (the game's own pause toggle). The menu reacts
// to the key after every Update has run, sees whether the run paused with it, and when it
// closes by its button it lifts that pause too, so the player is never left frozen in a run
// that looks resumed.

#include "engine/core/Core.h"

#include <optional>

namespace arena {
class Slider;
class Text;
}  // namespace arena

namespace arena::app {

class PauseMenu : public Component {
public:
    /// Creates the menu's object (closed) in `world`, kept across scene loads.
    static PauseMenu& Create(World& world);

    bool isOpen() const { return open_; }
    void Open();
    void Close();
    /// Escape opens and closes it, once the frame's Updates have answered the key.
    void LateUpdate() override;

    Slider* musicSlider() const;
    Slider* effectSlider() const;
    void CycleFrameRateCap();
    void ToggleScreenEffects();

private:
    void Build();
    void Refresh();

    bool open_ = false;
    std::optional<float> resumeScale_;
    /// The run paused itself on the key that opened the menu; closing lifts that pause.
    bool runPausedWithMenu_ = false;
    /// Whether the run was paused when the last frame ended.
    bool runWasPaused_ = false;
    Ref<GameObject> panel_;
    /// The sliders' objects (widgets with several bases are reached through their object).
    Ref<GameObject> music_, effects_;
    Ref<Text> capLabel_, effectsLabel_;
};

}  // namespace arena::app
