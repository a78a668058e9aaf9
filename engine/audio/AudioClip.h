#pragma once
// AudioClip: a sound by name ("asset:clips/Shot"). The game's sounds are synthesised by the
// app, so a clip is usually a generator id with its parameters and a length; a clip may also
// carry its own samples. Defined in assets/data/clips/<Name>.json:
//
//     {"length": 0.25, "generator": "laser", "params": {"pitch": 880}}
//     {"frequency": 22050, "channels": 1, "samples": [0, 0.5, ...]}   (length from the samples)

#include "engine/content/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace arena {

template <class T>
class AssetLibrary;

class AudioClip : public Asset {
public:
    static constexpr const char* kAssetKind = "clips";

    /// Seconds of one play-through at pitch 1, 0 and up.
    float length = 0;
    /// Sample frames per second.
    int frequency = 44100;
    int channels = 1;
    /// The app's synthesiser for this sound ("" when the clip has samples).
    std::string generator;
    /// The synthesiser's settings, as the data file gives them.
    Json params = Json::object();
    /// Interleaved samples in [-1, 1], if the clip brings its own.
    std::vector<float> samples;

    static void AddBuiltIns(AssetLibrary<AudioClip>&) {}
    static std::shared_ptr<AudioClip> FromJson(const Json& j);
};

}  // namespace arena
