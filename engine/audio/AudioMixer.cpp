/*
 * Turns group levels in decibels into the linear gain a source plays with, and lets the game
 * change those levels through exposed names. Two levels are kept per group: the current one, which
 * BusGain uses, and the defined one, which ClearFloat restores. SetGroupVolume writes both, while
 * SetFloat changes only the current one.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/content/AssetLibrary.h"
#include "engine/core/Log.h"

#include <cmath>

namespace arena {

float AudioMixer::DecibelsToGain(float decibels) {
    if (decibels <= kSilence) return 0;  // exactly silent, not 1e-4
    // 20 dB is a factor of 10, so -20 dB gives 0.1 and the loudest level gives 10.
    return std::pow(10.0f, std::min(decibels, kLoudest) / 20.0f);
}

float AudioMixer::BusGain(AudioBus bus) const {
    auto group = [this](AudioBus b) { return DecibelsToGain(GroupVolume(b)) * Trim(b); };
    // Master is applied once: with Master and Music both at -20 dB and trims of 1, Music gets 0.1
    // * 0.1 = 0.01, while a source on Master itself gets 0.1.
    return bus == AudioBus::Master ? group(bus) : group(AudioBus::Master) * group(bus);
}

void AudioMixer::SetTrim(AudioBus bus, float gain) {
    // NaN needs its own test because std::clamp would return it unchanged.
    trims_[std::size_t(bus)] = std::isnan(gain) ? 1 : std::clamp(gain, 0.0f, 1.0f);
}

void AudioMixer::SetGroupVolume(AudioBus bus, float decibels) {
    volumes_[std::size_t(bus)] = defined_[std::size_t(bus)] =
        std::clamp(decibels, kSilence, kLoudest);
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    auto it = exposed_.find(name);
    // Infinities are refused here too, not clamped to the ends of the range.
    if (it == exposed_.end() || !std::isfinite(decibels)) {
        Log::Warning("AudioMixer {}: cannot set \"{}\" to {}", this->name, name, decibels);
        return false;
    }
    volumes_[std::size_t(it->second)] = std::clamp(decibels, kSilence, kLoudest);
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    auto it = exposed_.find(name);
    if (it == exposed_.end()) return false;
    decibels = volumes_[std::size_t(it->second)];
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    auto it = exposed_.find(name);
    if (it == exposed_.end()) return false;
    volumes_[std::size_t(it->second)] = defined_[std::size_t(it->second)];
    return true;
}

void AudioMixer::AddBuiltIns(AssetLibrary<AudioMixer>& library) {
    auto m = std::make_shared<AudioMixer>();
    // These groups keep their initial 0 dB, so that is the level ClearFloat returns them to.
    m->Expose("BGMSound", AudioBus::Music);
    m->Expose("EffectSound", AudioBus::Effects);
    library.Add("Main", m);
}

namespace {
AudioBus BusNamed(const std::string& n) {
    const auto& names = EnumNames<AudioBus>::names;
    // The index becomes the enum value, so the names must stay in the order of AudioBus.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (n == names[i]) return AudioBus(i);
    throw FieldError("no mixer group \"" + n + "\" (Master, Music, Effects)");
}
}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const Json& j) {
    if (!j.is_object()) throw FieldError("a mixer definition is an object");
    for (const char* key : {"groups", "exposed"})
        if (j.contains(key) && !j[key].is_object())
            throw FieldError(std::string("\"") + key + "\" must be an object of named values");
    auto m = std::make_shared<AudioMixer>();
    const Json groups = j.value("groups", Json::object()),
               exposed = j.value("exposed", Json::object());
    for (auto& [group, db] : groups.items()) {
        if (!db.is_number()) throw FieldError("groups[\"" + group + "\"] must be decibels");
        // Makes the level from the definition the one ClearFloat goes back to; groups left out
        // stay at 0 dB.
        m->SetGroupVolume(BusNamed(group), db.get<float>());
    }
    for (auto& [param, group] : exposed.items()) {
        if (!group.is_string()) throw FieldError("exposed[\"" + param + "\"] must name a group");
        m->Expose(param, BusNamed(group.get<std::string>()));
    }
    return m;
}

}  // namespace arena
