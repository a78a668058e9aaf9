#include "app/settings/AppSettings.h"

#include "engine/storage/Preferences.h"

#include <algorithm>

namespace arena::app {
namespace {

float Percent(const char* key) {
    return float(std::clamp(Preferences::GetInt(key, 100), 0, 100)) / 100.0f;
}

}  // namespace

float AppSettings::MusicGain() {
    return Percent(kMusicVolume);
}
float AppSettings::EffectGain() {
    return Percent(kEffectVolume);
}
int AppSettings::FrameRateCap() {
    return std::max(Preferences::GetInt(kFrameRateCap, 0), 0);
}
bool AppSettings::ScreenEffects() {
    return Preferences::GetInt(kScreenEffects, 1) != 0;
}

void AppSettings::SetMusicVolume(int percent) {
    Preferences::SetInt(kMusicVolume, std::clamp(percent, 0, 100));
}
void AppSettings::SetEffectVolume(int percent) {
    Preferences::SetInt(kEffectVolume, std::clamp(percent, 0, 100));
}
void AppSettings::SetFrameRateCap(int fps) {
    Preferences::SetInt(kFrameRateCap, std::max(fps, 0));
}
void AppSettings::SetScreenEffects(bool on) {
    Preferences::SetInt(kScreenEffects, on ? 1 : 0);
}

int AppSettings::NextCap(int cap) {
    auto it = std::find(kCaps.begin(), kCaps.end(), cap);
    if (it == kCaps.end() || ++it == kCaps.end()) return kCaps.front();
    return *it;
}

int AppSettings::EffectiveFrameRate(int gameTarget, int cap) {
    if (cap <= 0) return gameTarget;
    if (gameTarget <= 0) return cap;
    return std::min(gameTarget, cap);
}

}  // namespace arena::app
