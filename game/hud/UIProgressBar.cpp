/*
 * Sets a bar's text and real fill at once and leaves the trailing fill to a routine. Each new
 * value replaces the running routine, so its wait starts over.
 */
#include "game/hud/UIProgressBar.h"

#include <cstdlib>

namespace arena::game {

// The sign is written apart from the padded digits: 7 gives "07", -5 gives "-05" and 123 stays
// "123".
std::string UIProgressBar::TwoDigits(long long value) {
    return fmt::format("{}{:02d}", value < 0 ? "-" : "", std::llabs(value));
}

float UIProgressBar::Fraction(int currentValue, int maxValue) {
    // A maximum of 0 would divide by zero and leave a NaN fill that never drains; show empty.
    return maxValue > 0 ? float(currentValue) / float(maxValue) : 0.0f;
}

void UIProgressBar::SetProgressBar(int currentValue, int /*minValue*/, int maxValue) {
    if (textValue) textValue->text = TwoDigits(currentValue) + "/" + TwoDigits(maxValue);
    if (imageProgress) imageProgress->fillAmount = Fraction(currentValue, maxValue);
    if (!imageDelayProgress) return;
    if (delayAnimation) StopRoutine(delayAnimation);
    delayAnimation = StartRoutine(DelayAnimation(currentValue, maxValue));
}

Routine UIProgressBar::DelayAnimation(int currentValue, int maxValue) {
    co_await WaitForSeconds(delayTime);
    const float target = Fraction(currentValue, maxValue);
    while (imageDelayProgress && target < imageDelayProgress->fillAmount) {
        imageDelayProgress->fillAmount -= speed * Time::DeltaTime();
        co_await WaitForEndOfFrame();
    }
    // Removes the last step's overshoot, and also lifts the trailing fill after a gain, when the
    // loop above does not run.
    if (imageDelayProgress) imageDelayProgress->fillAmount = target;
    delayAnimation = {};
}

}  // namespace arena::game
