#include "engine/core/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace arena {
namespace {
// Game and real time sums drift by a few ulps; a wait due within this is due.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

namespace routine_detail {
void ScheduleUntil(RoutineScheduler* s, RoutineHandle root, std::coroutine_handle<> leaf,
                   std::function<bool()> predicate) {
    s->ScheduleUntil(root, leaf, std::move(predicate));
}
}  // namespace routine_detail

RoutineScheduler& RoutineScheduler::Current() {
    return World::Current().routines();
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectId owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    RoutineHandle handle =
        slots_.Insert({h, owner, false, false}, decltype(slots_)::NextSerial(nextSerial_));
    h.promise().root = handle;
    h.promise().scheduler = this;
    Resume({handle, h, time_.frameCount});
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    const Slot* s = slots_.Find(h);
    return s && !s->stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    Slot* s = slots_.Find(h);
    if (!s) return;
    if (s->running) {
        s->stopRequested = true;  // torn down when it suspends
        return;
    }
    Finish(h);
}

void RoutineScheduler::StopAll() {
    slots_.ForEachLive([&](RoutineHandle h) {
        if (!slots_.Find(h)->running) Finish(h);
    });
    nextFrame_.clear();
    endOfFrame_.clear();
    fixedStep_.clear();
    gameTimers_.clear();
    realTimers_.clear();
    until_.clear();
}

void RoutineScheduler::Finish(RoutineHandle h) {
    // Destroying the outermost frame destroys the frames of the routines it awaits.
    if (Routine::Handle root = slots_.Erase(h).root) root.destroy();
}

void RoutineScheduler::Resume(const Entry& e) {
    Slot* live = slots_.Find(e.root);
    if (!live || live->stopRequested) return;
    // No owner check here: destroying or switching off a component stops its routines.
    live->running = true;
    e.leaf.resume();
    Slot& after = *slots_.Find(e.root);  // the table may have grown
    after.running = false;
    if (after.root.done()) {
        if (after.root.promise().error) {
            try {
                std::rethrow_exception(after.root.promise().error);
            } catch (const std::exception& ex) {
                Log::Error("routine stopped by an exception: {}", ex.what());
            } catch (...) {
                Log::Error("routine stopped by an unknown exception");
            }
        }
        Finish(e.root);
    } else if (after.stopRequested) {
        Finish(e.root);
    }
}

void RoutineScheduler::ScheduleUntil(RoutineHandle root, std::coroutine_handle<> leaf,
                                     std::function<bool()> predicate) {
    until_.push_back({{root, leaf, time_.frameCount}, std::move(predicate)});
}

void RoutineScheduler::ResumeList(std::vector<Entry>& list, bool onlyEarlierFrames) {
    if (list.empty()) return;
    batch_.clear();
    std::swap(batch_, list);  // routines that wait again land in the fresh list
    for (const Entry& e : batch_) {
        if (onlyEarlierFrames && e.frame >= time_.frameCount)
            list.push_back(e);
        else
            Resume(e);
    }
}

void RoutineScheduler::ResumeTimers(TimerWheel<Entry>& wheel, double now) {
    if (wheel.size() == 0) return;
    std::vector<Entry> due;
    due.swap(timerBatch_);  // a routine resumed below may add timers, never to this batch
    due.clear();
    wheel.TakeDue(now, kTimeEpsilon, due);
    for (const Entry& e : due) {
        // Waits begun in this very frame (a zero wait) are due in a later one.
        if (e.frame >= time_.frameCount)
            wheel.Add(now, e);
        else
            Resume(e);
    }
    due.clear();
    timerBatch_.swap(due);
}

void RoutineScheduler::ResumeUntil() {
    if (until_.empty()) return;
    std::vector<Until> waiting;
    waiting.swap(until_);
    for (Until& u : waiting) {
        if (!slots_.Find(u.entry.root)) continue;
        if (u.entry.frame < time_.frameCount && u.predicate())
            Resume(u.entry);
        else
            until_.push_back(std::move(u));
    }
}

void RoutineScheduler::ResumeFrame() {
    ResumeList(nextFrame_, true);
    ResumeTimers(gameTimers_, time_.gameTime);
    ResumeTimers(realTimers_, time_.realTime);
    ResumeUntil();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeList(endOfFrame_, false);
}
void RoutineScheduler::ResumeFixedStep() {
    ResumeList(fixedStep_, false);
}

}  // namespace arena
