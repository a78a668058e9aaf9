#pragma once
// Sources of real seconds for the app's frame loop: the system clock, and a manual one for
// tests of pacing.

namespace arena {

/// A source of real seconds for the app's frame loop.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
};

/// The monotonic system clock.
class SteadyClock final : public Clock {
public:
    double Now() override;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

}  // namespace arena
