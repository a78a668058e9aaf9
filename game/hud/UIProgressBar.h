#pragma once
// UIProgressBar: a bar widget (the HUD's health and stock bars, enemies' floating bars). It shows
// a value as a fill, optionally as "current/maximum", and optionally with a trailing fill that
// waits and then drains towards the real one, so that a loss stays visible for a moment.

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace arena::game {

/// A fill bar with an optional value text and trailing fill.
class UIProgressBar : public Component {
public:
    /// Shows "current/maximum" with two digits at least; optional.
    Ref<Text> textValue;
    /// The real fill, 0 to 1; optional.
    Ref<Image> imageProgress;
    /// The trailing fill, 0 to 1; optional.
    Ref<Image> imageDelayProgress;
    /// Game seconds before the trailing fill moves, 0 and up.
    float delayTime = 1.5f;
    /// How fast the trailing fill drains, in fill units per game second, above 0.
    float speed = 0.1f;
    /// The running trailing-fill routine, or empty.
    RoutineHandle delayAnimation;

    template <class V>
    void Reflect(V& v) {
        v.Field("textValue", textValue);
        v.Field("imageProgress", imageProgress);
        v.Field("imageDelayProgress", imageDelayProgress);
        v.Field("delayTime", delayTime).Range(0, 3600);
        v.Field("speed", speed).Range(0.0001, 1000);
        v.Op("SetProgressBar", &UIProgressBar::SetProgressBar);
    }

    /// Shows a value; `minValue` is not used.
    virtual void SetProgressBar(int currentValue, int minValue, int maxValue);
    virtual Routine DelayAnimation(int currentValue, int maxValue);

    /// The fill of a value: current / maximum, 0 for a maximum of 0 or less.
    static float Fraction(int currentValue, int maxValue);
    /// A whole number with at least two digits, as the number format "00" writes it.
    static std::string TwoDigits(long long value);
};

}  // namespace arena::game
