/*
 * Keeps two levels, trauma and flash, that impulses raise and LateUpdate fades. Offset only reads
 * trauma and the clock, so repeated calls between updates give the same result.
 */
#include "engine/render/CameraShake.h"

#include <algorithm>
#include <cmath>

namespace arena {
namespace {

/// Smooth noise in [-1, 1]: two detuned sines, at other rates and phases for each axis.
float Wobble(float t, float axis) {
    const float u = t * 6.2831853f * (1 + 0.37f * axis);
    // The weights sum to 1, which keeps the result within [-1, 1].
    return 0.6f * std::sin(u + axis * 1.7f) + 0.4f * std::sin(u * 1.93f + axis * 4.1f);
}

}  // namespace

void CameraShake::Impulse(float amount, float flashAmount) {
    CameraShake* shake = current.Get();
    if (!shake) return;
    shake->AddTrauma(amount);
    shake->AddFlash(flashAmount);
}

void CameraShake::AddTrauma(float amount) {
    // Negative amounts count as 0, so an impulse cannot weaken a running shake.
    trauma = std::clamp(trauma + std::max(amount, 0.0f), 0.0f, 1.0f);
}

void CameraShake::AddFlash(float amount) {
    flash = std::clamp(flash + std::max(amount, 0.0f), 0.0f, 1.0f);
}

void CameraShake::LateUpdate() {
    const float dt = Time::DeltaTime();
    clock_ += dt;
    trauma = std::max(0.0f, trauma - decay * dt);
    flash = std::max(0.0f, flash - flashDecay * dt);
}

Vector3 CameraShake::Offset() const {
    // Half trauma gives a quarter of the amplitude.
    const float strength = amplitude * trauma * trauma;
    if (strength <= 0) return Vector3(0);
    const float t = clock_ * frequency;
    return strength * Vector3(Wobble(t, 0), Wobble(t, 1), 0);
}

}  // namespace arena
