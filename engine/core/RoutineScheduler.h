#pragma once
// Owns every running routine of a world and resumes them in the frame loop's phases.
//
// Waits on game or real time sit on timing wheels, so a frame costs only the routines that are
// due, however many are pending. Entries are never removed from the queues
// when a routine stops; a stale entry is recognised by its serial and skipped.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SlotTable.h"
#include "engine/time/TimeState.h"
#include "engine/time/TimerWheel.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace arena {

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine up to its first wait on behalf of `owner` (any object, or none).
    RoutineHandle Start(Routine routine, ObjectId owner);
    /// Stops the routine; a finished or stale handle does nothing. A routine that stops itself
    /// is torn down as soon as it next suspends.
    void Stop(RoutineHandle handle);
    /// Whether the routine has neither finished nor been stopped.
    bool IsRunning(RoutineHandle handle) const;
    /// Stops every routine.
    void StopAll();

    void ResumeFrame();
    void ResumeEndOfFrame();
    void ResumeFixedStep();

    void Schedule(RoutineHandle root, std::coroutine_handle<> leaf, routine_detail::WaitKind kind,
                  double seconds) {
        using routine_detail::WaitKind;
        Entry e{root, leaf, time_.frameCount};
        switch (kind) {
            case WaitKind::GameTime:
                gameTimers_.Add(time_.gameTime + seconds, e);
                break;
            case WaitKind::NextFrame:
                nextFrame_.push_back(e);
                break;
            case WaitKind::RealTime:
                realTimers_.Add(time_.realTime + seconds, e);
                break;
            case WaitKind::EndOfFrame:
                endOfFrame_.push_back(e);
                break;
            case WaitKind::FixedStep:
                fixedStep_.push_back(e);
                break;
            case WaitKind::Until:
                break;  // see ScheduleUntil
        }
    }
    void ScheduleUntil(RoutineHandle root, std::coroutine_handle<> leaf,
                       std::function<bool()> predicate);

    std::size_t RunningCount() const { return slots_.size(); }

    /// The scheduler of the current world.
    static RoutineScheduler& Current();

private:
    struct Slot {
        Routine::Handle root;
        ObjectId owner;
        bool running = false;
        bool stopRequested = false;
    };
    struct Entry {
        RoutineHandle root;
        std::coroutine_handle<> leaf;
        std::uint64_t frame;  ///< the frame the wait began in
    };
    struct Until {
        Entry entry;
        std::function<bool()> predicate;
    };

    void Resume(const Entry& e);
    void Finish(RoutineHandle h);
    void ResumeList(std::vector<Entry>& list, bool onlyEarlierFrames);
    void ResumeTimers(TimerWheel<Entry>& wheel, double now);
    void ResumeUntil();

    const TimeState& time_;
    SlotTable<Slot, RoutineHandle> slots_;
    std::vector<Entry> nextFrame_, endOfFrame_, fixedStep_, batch_;
    TimerWheel<Entry> gameTimers_, realTimers_;
    std::vector<Entry> timerBatch_;
    std::vector<Until> until_;
    std::uint32_t nextSerial_ = 1;
};

namespace routine_detail {
inline void Schedule(RoutineScheduler* s, RoutineHandle root, std::coroutine_handle<> leaf,
                     WaitKind kind, double seconds) {
    s->Schedule(root, leaf, kind, seconds);
}
}  // namespace routine_detail

}  // namespace arena
