/*
 * Reads a clip definition and refuses one that could not be played as described. Samples, when
 * present, decide the length; without them the clip must name a generator, and its length comes
 * from the data.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/FieldTraits.h"

#include <cmath>

namespace arena {

namespace {
template <class T>
T Get(const Json& j, const char* key, T fallback) {
    if (!j.contains(key)) return fallback;
    try {
        return j[key].get<T>();
    } catch (const Json::exception&) {
        throw FieldError(std::string("\"") + key + "\" has the wrong type");
    }
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromJson(const Json& j) {
    if (!j.is_object()) throw FieldError("a clip definition is an object");
    auto c = std::make_shared<AudioClip>();
    c->frequency = Get<int>(j, "frequency", 44100);
    c->channels = Get<int>(j, "channels", 1);
    if (c->frequency < 1 || c->frequency > 192000)
        throw FieldError("\"frequency\" must lie in [1, 192000]");
    if (c->channels < 1 || c->channels > 8) throw FieldError("\"channels\" must lie in [1, 8]");
    c->generator = Get<std::string>(j, "generator", "");
    if (j.contains("params")) c->params = j["params"];
    c->samples = Get<std::vector<float>>(j, "samples", {});
    if (!c->samples.empty()) {
        // Samples are interleaved, so a remainder would mean a last frame lacking some channels.
        if (c->samples.size() % std::size_t(c->channels) != 0)
            throw FieldError("the samples do not divide into whole frames");
        // 44100 samples in 2 channels are 22050 frames, which last 1 second at 22050 Hz. A
        // "length" key beside samples is not read.
        c->length = float(double(c->samples.size() / std::size_t(c->channels)) / c->frequency);
    } else {
        c->length = Get<float>(j, "length", 0);
        if (c->generator.empty()) throw FieldError("a clip needs a \"generator\" or \"samples\"");
    }
    // The negated test catches NaN, and isfinite catches infinity.
    if (!(c->length >= 0) || !std::isfinite(c->length))
        throw FieldError("\"length\" must be 0 or more seconds");
    return c;
}

}  // namespace arena
