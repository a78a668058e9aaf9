#include "app/audio/VoiceMixer.h"

#include "app/audio/Synthesizer.h"

#include <cmath>

namespace arena::app {

std::shared_ptr<const std::vector<float>> VoiceMixer::SamplesOf(
    const std::shared_ptr<const AudioClip>& clip) {
    auto& entry = bank_[clip.get()];
    if (entry.first.lock() != clip || !entry.second) {
        entry.first = clip;
        entry.second = std::make_shared<const std::vector<float>>(Synthesizer::Render(*clip));
    }
    return entry.second;
}

void VoiceMixer::SetVoices(std::span<const AudioVoice> voices) {
    std::map<Key, Playing> next;
    for (const AudioVoice& v : voices) {
        if (!v.clip) continue;
        Playing p;
        p.samples = SamplesOf(v.clip);
        double rate = v.clip->samples.empty() ? Synthesizer::kRate : v.clip->frequency;
        p.step = rate * double(v.pitch) / rate_;
        p.head = v.position * rate;
        p.gain = v.gain;
        p.loop = v.loop;
        next[{v.source.index, v.source.serial, v.id}] = p;
    }
    std::lock_guard lock(mutex_);
    for (auto& [key, p] : next) {
        auto old = playing_.find(key);
        if (old == playing_.end() || old->second.samples != p.samples) continue;
        double drift = std::abs(old->second.head - p.head) / Synthesizer::kRate;
        if (drift < kMaxDrift) p.head = old->second.head;
    }
    playing_ = std::move(next);
}

float VoiceMixer::Read(const Playing& p) {
    const std::vector<float>& s = *p.samples;
    auto i = std::size_t(p.head);
    float frac = float(p.head - double(i));
    float a = s[i], b = i + 1 < s.size() ? s[i + 1] : (p.loop ? s[0] : 0.0f);
    return a + (b - a) * frac;
}

void VoiceMixer::Mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    for (int f = 0; f < frames; ++f) {
        float sum = 0;
        for (auto& [key, p] : playing_) {
            auto size = double(p.samples->size());
            if (size == 0 || p.head >= size) continue;
            sum += Read(p) * p.gain;
            p.head += p.step;
            if (p.loop && p.head >= size) p.head = std::fmod(p.head, size);
        }
        // Soft limit: many effects at once get louder without clipping hard.
        float v = std::tanh(sum);
        out[2 * f] = out[2 * f + 1] = v;
    }
}

std::size_t VoiceMixer::playingCount() const {
    std::lock_guard lock(mutex_);
    return playing_.size();
}

}  // namespace arena::app
