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
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = std::uint32_t(slots_.size());
        slots_.emplace_back();
    }
    RoutineHandle handle{index, nextSerial_++};
    slots_[index] = {h, handle.serial, owner, false, false};
    h.promise().root = handle;
    h.promise().scheduler = this;
    Resume({handle, h, time_.frameCount});
    return handle;
}

const RoutineScheduler::Slot* RoutineScheduler::Live(RoutineHandle h) const {
    if (h.index == 0 || h.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.index];
    return s.serial == h.serial && s.root ? &s : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    const Slot* s = Live(h);
    return s && !s->stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    const Slot* s = Live(h);
    if (!s) return;
    if (s->running) {
        slots_[h.index].stopRequested = true;  // torn down when it suspends
        return;
    }
    Finish(h.index);
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].root && !slots_[i].running) Finish(i);
    nextFrame_.clear();
    endOfFrame_.clear();
    fixedStep_.clear();
    gameTimers_.clear();
    realTimers_.clear();
    until_.clear();
}

void RoutineScheduler::Finish(std::uint32_t index) {
    Slot& s = slots_[index];
    Routine::Handle root = s.root;
    s = Slot{};
    free_.push_back(index);
    // Destroying the outermost frame destroys the frames of the routines it awaits.
    if (root) root.destroy();
}

void RoutineScheduler::Resume(const Entry& e) {
    const Slot* live = Live(e.root);
    if (!live || live->stopRequested) return;
    // No owner check here: destroying or switching off a component stops its routines.
    Slot& s = slots_[e.root.index];
    s.running = true;
    e.leaf.resume();
    Slot& after = slots_[e.root.index];  // the vector may have grown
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
        Finish(e.root.index);
    } else if (after.stopRequested) {
        Finish(e.root.index);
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
        if (!Live(u.entry.root)) continue;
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
