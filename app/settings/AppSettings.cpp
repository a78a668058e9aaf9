/*
 * Reads and writes the menu's settings, with no state of its own: volumes go through
 * SoundSettings, the rest straight to Preferences, so a change shows at the next read.
 */
#include "app/settings/AppSettings.h"

#include "engine/storage/Preferences.h"

#include <algorithm>

namespace arena::app {
float AppSettings::MusicGain() {
    return float(game::SoundSettings::MusicVolume()) / 100.0f;
}
float AppSettings::EffectGain() {
    return float(game::SoundSettings::EffectVolume()) / 100.0f;
}
int AppSettings::FrameRateCap() {
    // A negative stored value counts as 0, uncapped.
    return std::max(Preferences::GetInt(kFrameRateCap, 0), 0);
}
bool AppSettings::ScreenEffects() {
    return Preferences::GetInt(kScreenEffects, 1) != 0;
}

void AppSettings::SetMusicVolume(int percent) {
    game::SoundSettings::SetMusicVolume(percent);
}
void AppSettings::SetEffectVolume(int percent) {
    game::SoundSettings::SetEffectVolume(percent);
}
void AppSettings::SetFrameRateCap(int fps) {
    Preferences::SetInt(kFrameRateCap, std::max(fps, 0));
}
void AppSettings::SetScreenEffects(bool on) {
    Preferences::SetInt(kScreenEffects, on ? 1 : 0);
}

int AppSettings::NextCap(int cap) {
    auto it = std::find(kCaps.begin(), kCaps.end(), cap);
    // An unknown cap is caught before the increment, so the end is never stepped past: 30 gives
    // 60, while 120 and 45 both give 0.
    if (it == kCaps.end() || ++it == kCaps.end()) return kCaps.front();
    return *it;
}

int AppSettings::EffectiveFrameRate(int gameTarget, int cap) {
    // Without a cap the target passes through, even -1; a free target yields to the cap; otherwise
    // 60 and 30 give 30.
    if (cap <= 0) return gameTarget;
    if (gameTarget <= 0) return cap;
    return std::min(gameTarget, cap);
}

}  // namespace arena::app
