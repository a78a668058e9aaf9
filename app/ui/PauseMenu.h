#pragma once
// PauseMenu: the game's one pause menu, over every scene: in a level the run's own buttons
// (繼續, 重新開始, 返回), and everywhere the settings (music and effects volume, a frame-rate cap,
// the screen shake and flash switch) and a controls page where the keyboard keys and controller
// buttons of the actions are rebound. Built from the engine's widgets on a persistent canvas
// above every other, so the engine handles the pointer, the controller focus and the clicks.
//
// In a level the menu is the face of the run's pause: it shows while the run is paused by its
// toggle (Escape or a controller's Start on the player, the HUD's 暫停 button, a lost focus),
// except while a choice panel (the buff panel) holds the pause, and it resumes the run when it
// closes. So it never opens over the upgrade screen, the revival offer or the results, where
// the run refuses the toggle. Outside a level Escape opens and closes it, and it stops game
// time itself (time scale 0, given back on closing unless the game changed it meanwhile); in
// the front end Escape is the back key instead, and only closes a menu opened otherwise (the
// window losing focus).

#include "engine/core/Core.h"

#include <optional>
#include <string>
#include <vector>

namespace arena {
class AudioSource;
class Slider;
class Text;
}  // namespace arena

namespace arena::game {
class GameManager;
}

namespace arena::app {

class PauseMenu : public Component {
public:
    /// Creates the menu's object (closed) in `world`, kept across scene loads.
    static PauseMenu& Create(World& world);

    bool isOpen() const { return open_; }
    /// In a level, pauses the run if it may pause now (and the menu shows with it); elsewhere
    /// stops game time.
    void Open();
    /// In a level, resumes the run; elsewhere gives the time scale back.
    void Close();
    /// Follows the run's pause, answers Escape outside a level, takes a rebinding's key.
    void LateUpdate() override;

    Slider* musicSlider() const;
    Slider* effectSlider() const;
    void CycleFrameRateCap();
    void ToggleScreenEffects();

    /// The controls page instead of the main one, and back.
    void ShowControls();
    void ShowMain();
    bool showsControls() const;
    /// Waits for the next key or button for action `i` of KeyBindings::kActions.
    void Rebind(std::size_t i);
    /// Every action back to its own key.
    void ResetBindings();
    /// The line under the controls: what a rebinding waits for, or why it was refused.
    std::string message() const;

private:
    void Build();
    void BuildMain(GameObject& panel);
    void BuildControls(GameObject& panel);
    void Refresh();
    void RefreshControls();
    void Show(bool open);
    void FollowTheRun(const game::GameManager& run);
    void TakeCapture();
    void Say(const std::string& line);
    void PlayClip(const char* name);

    bool open_ = false;
    std::optional<float> resumeScale_;
    /// The backdrop (the whole menu), its two pages and the row of the run's buttons.
    Ref<GameObject> panel_, main_, controls_, runButtons_, resumeAlone_;
    /// The sliders' objects (widgets with several bases are reached through their object).
    Ref<GameObject> music_, effects_;
    Ref<Text> capLabel_, effectsLabel_, message_;
    /// The key shown for each action, in KeyBindings::kActions order.
    std::vector<Ref<Text>> bindingLabels_;
    Ref<AudioSource> voice_;
};

}  // namespace arena::app
