#pragma once
// AppSettings: what the pause menu sets, kept in the preferences. The two volumes are the
// game's own sliders (SoundSettings, with the rule that joins them to the "BGM" and "Effect"
// switches); the frame-rate cap limits the loop below the game's own target.

#include "game/frontend/SoundSettings.h"

#include <array>

namespace arena::app {

struct AppSettings {
    static constexpr const char* kMusicVolume = game::SoundSettings::kMusicVolume;
    static constexpr const char* kEffectVolume = game::SoundSettings::kEffectVolume;
    static constexpr const char* kFrameRateCap = "FrameRateCap";    ///< frames/s, 0 uncapped
    static constexpr const char* kScreenEffects = "ScreenEffects";  ///< shake and flash, 1 on
    /// The caps the menu cycles through; 0 leaves the rate to vsync and the game.
    static constexpr std::array<int, 4> kCaps{0, 30, 60, 120};

    /// Linear gains 0..1 from the stored percentages (full volume when never set).
    static float MusicGain();
    static float EffectGain();
    static int FrameRateCap();
    static bool ScreenEffects();
    static void SetMusicVolume(int percent);
    static void SetEffectVolume(int percent);
    static void SetFrameRateCap(int fps);
    static void SetScreenEffects(bool on);
    /// The cap after `cap` in kCaps, wrapping; an unknown cap goes back to the first.
    static int NextCap(int cap);
    /// The frame rate the loop holds to: the lower of the game's target and the cap (-1 free).
    static int EffectiveFrameRate(int gameTarget, int cap);
};

}  // namespace arena::app
