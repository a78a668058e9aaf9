#pragma once
// AudioMixer: the volume of the Master, Music and Effects groups in decibels, and the names
// under which the game may set them ("exposed parameters"). -80 dB is silence; 0 dB leaves a
// sound as it is; values are held within [-80, 20]. An asset ("asset:mixers/Main"); the engine
// builds "Main" with "BGMSound" on the music group and "EffectSound" on the effects group, and
// assets/data/mixers/<Name>.json may define others:
//
//     {"groups": {"Master": 0, "Music": -6}, "exposed": {"BGMSound": "Music"}}
//
// Sources always play through the "Main" mixer of the world (see AudioEngine).
//
// Each group also has a trim, a linear gain from 0 to 1 (1 unless set) applied on top of its
// level: the player's volume slider for that bus. A group at -80 dB is silent whatever its trim.

#include "engine/audio/AudioBus.h"
#include "engine/content/Asset.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace arena {

template <class T>
class AssetLibrary;

class AudioMixer : public Asset {
public:
    static constexpr const char* kAssetKind = "mixers";
    static constexpr float kSilence = -80;
    static constexpr float kLoudest = 20;

    /// Sets an exposed parameter in decibels. An unknown name or a value that is not a number
    /// is refused with a warning (false).
    bool SetFloat(const std::string& name, float decibels);
    /// The exposed parameter's value in decibels; false for an unknown name.
    bool GetFloat(const std::string& name, float& decibels) const;
    /// Puts the group behind a parameter back to the level it was defined with.
    bool ClearFloat(const std::string& name);
    const std::map<std::string, AudioBus>& exposedParameters() const { return exposed_; }

    /// Decibels of one group, and the linear gain a source on `bus` gets (its group x its trim,
    /// x Master's).
    float GroupVolume(AudioBus bus) const { return volumes_[std::size_t(bus)]; }
    float BusGain(AudioBus bus) const;
    /// Sets a group's trim, held within [0, 1] (not a number: 1).
    void SetTrim(AudioBus bus, float gain);
    float Trim(AudioBus bus) const { return trims_[std::size_t(bus)]; }
    static float DecibelsToGain(float decibels);

    void Expose(const std::string& name, AudioBus bus) { exposed_[name] = bus; }
    void SetGroupVolume(AudioBus bus, float decibels);

    static void AddBuiltIns(AssetLibrary<AudioMixer>& library);
    static std::shared_ptr<AudioMixer> FromJson(const Json& j);

private:
    std::array<float, 3> volumes_{0, 0, 0};
    std::array<float, 3> defined_{0, 0, 0};
    std::array<float, 3> trims_{1, 1, 1};
    std::map<std::string, AudioBus> exposed_;
};

}  // namespace arena
