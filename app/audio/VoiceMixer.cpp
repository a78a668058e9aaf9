/*
 * Shares a set of playing voices between two threads. SetVoices prepares the next set, slow
 * synthesis included, before taking the lock, then carries over the play heads and swaps the set
 * in. Mix holds the same lock while it moves the heads and the ducking envelope. The sample bank
 * is used by SetVoices alone and is not locked, so that method belongs to one thread.
 */
#include "app/audio/VoiceMixer.h"

#include "app/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace arena::app {

std::shared_ptr<const std::vector<float>> VoiceMixer::SamplesOf(
    const std::shared_ptr<const AudioClip>& clip) {
    auto& entry = bank_[clip.get()];
    // A freed clip's address can be reused by a new one; the weak pointer tells them apart, as it
    // no longer locks to the same clip.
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
        // A 44100 Hz clip at pitch 1 on a 48000 Hz device moves 0.91875 samples per frame.
        p.step = rate * double(v.pitch) / rate_;
        p.head = v.position * rate;
        p.gain = v.gain;
        std::tie(p.left, p.right) = PanGains(v.pan);
        p.music = v.bus == AudioBus::Music;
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
    // A voice missing from this frame's list stops here.
    playing_ = std::move(next);
}

float VoiceMixer::Read(const Playing& p) {
    const std::vector<float>& s = *p.samples;
    auto i = std::size_t(p.head);
    float frac = float(p.head - double(i));
    // Past the last sample a loop blends into its first one, and a single play into silence. Mix
    // makes sure the head lies inside the clip.
    float a = s[i], b = i + 1 < s.size() ? s[i + 1] : (p.loop ? s[0] : 0.0f);
    return a + (b - a) * frac;
}

std::pair<float, float> VoiceMixer::PanGains(float pan) {
    constexpr float kQuarter = 1.5707963f;
    pan = std::clamp(pan, -1.0f, 1.0f);
    // A pan of 0.5 gives about 0.71 on the left and 1 on the right.
    return {std::cos(std::max(pan, 0.0f) * kQuarter), std::cos(std::max(-pan, 0.0f) * kQuarter)};
}

float VoiceMixer::Duck(float level) {
    const float seconds = level > envelope_ ? kDuckAttack : kDuckRelease;
    envelope_ += (level - envelope_) * (1 - std::exp(-1.0f / (seconds * float(rate_))));
    // An envelope of 0.45 gives 0.5 and a music gain of 0.85; from 0.6 up the ducking is at its
    // fullest.
    const float over = std::max(envelope_ - kDuckThreshold, 0.0f) / kDuckThreshold;
    musicGain_ = 1 - kMaxDuck * std::min(over, 1.0f);
    return musicGain_;
}

void VoiceMixer::Mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    for (int f = 0; f < frames; ++f) {
        float musicL = 0, musicR = 0, fxL = 0, fxR = 0;
        for (auto& [key, p] : playing_) {
            auto size = double(p.samples->size());
            // A finished voice stays in the map, silent, until SetVoices drops it.
            if (size == 0 || p.head >= size) continue;
            const float v = Read(p) * p.gain;
            (p.music ? musicL : fxL) += v * p.left;
            (p.music ? musicR : fxR) += v * p.right;
            p.head += p.step;
            // The remainder keeps the fraction, so the loop stays in time, and copes with a step
            // longer than the clip.
            if (p.loop && p.head >= size) p.head = std::fmod(p.head, size);
        }
        const float music = Duck(std::max(std::abs(fxL), std::abs(fxR)));
        // Soft limit: many effects at once get louder without clipping hard.
        out[2 * f] = std::tanh(fxL + musicL * music);
        out[2 * f + 1] = std::tanh(fxR + musicR * music);
    }
}

float VoiceMixer::musicGain() const {
    std::lock_guard lock(mutex_);
    return musicGain_;
}

std::size_t VoiceMixer::playingCount() const {
    std::lock_guard lock(mutex_);
    return playing_.size();
}

}  // namespace arena::app
