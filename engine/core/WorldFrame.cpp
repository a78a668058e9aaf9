// World: the frame loop.

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

#include <algorithm>
#include <bit>

namespace arena {

void World::ReportHookError(Component& c, const char* hook, const char* what) {
    Log::Error("{} in {} of {}: {}", hook, c.type().name, c.gameObject_->Path(), what);
}

void World::ForEachSystem(void (WorldSystem::*hook)()) {
    // By index: a hook may add a system (one found lazily during a scene load, say), which
    // grows the list under us. The new system takes part from its next hook on.
    for (std::size_t i = 0; i < systems_.size(); ++i) (systems_[i].get()->*hook)();
}

// The frame's hottest loop. Starting it on a cache line keeps its few instructions on two lines
// whatever the code around it: left to chance, a change elsewhere in the engine moved it across
// a third one and cost 15% on a frame of 10,000 components.
namespace {
constexpr std::size_t kAhead = 8;  // components fetched ahead in the frame's hook loops
}  // namespace

[[gnu::aligned(64)]] void World::RunPhase(const char* hook, FrameHook phase,
                                          void (Component::*fn)()) {
    // Only the components whose class has the hook, in creation order.
    const std::vector<Component*>& list = phases_[std::countr_zero(unsigned(phase))];
    const std::size_t n = list.size();  // components added now wait for their Start
    for (std::size_t i = 0; i < n; ++i) {
        // Thousands of components lie all over memory: ask for the ones a few steps ahead (and,
        // nearer, their objects) while this one runs, so the checks below do not wait on them.
        if (i + kAhead < n) __builtin_prefetch(list[i + kAhead]);
        if (i + kAhead / 2 < n) __builtin_prefetch(list[i + kAhead / 2]->gameObject_);
        Component* c = list[i];
        if (!c->started_ || c->destroyed_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_)
            continue;
        RunHook(*c, hook, [&] { (c->*fn)(); });
    }
}

void World::RunStarts() {
    // The queue and the batch trade their room, so a frame that starts components allocates
    // nothing for this once both have grown.
    std::vector<Component*>& batch = startBatch_;
    while (!startQueue_.empty()) {
        batch.clear();
        batch.swap(startQueue_);
        for (Component* c : batch) c->startQueued_ = false;
        // Those destroyed before their first frame get none: they need no place in the order.
        std::erase_if(batch, [](Component* c) { return c->destroyed_; });
        auto byOrder = [](auto* a, auto* b) { return a->order_ < b->order_; };
        if (!std::is_sorted(batch.begin(), batch.end(), byOrder))
            std::sort(batch.begin(), batch.end(), byOrder);
        for (Component* c : batch) {
            if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            if (!(c->type_->inherits & kStartHook)) RunHook(*c, "Start", [&] { c->Start(); });
        }
    }
}

void World::RunFixedSteps() {
    const float frameDelta = time_.deltaTime;
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.gameTime + 1e-9) {
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        RunPhase("FixedUpdate", kFixedUpdateHook, &Component::FixedUpdate);
        ForEachSystem(&WorldSystem::FixedStep);
        routines_->ResumeFixedStep();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
}

void World::Frame(double realSeconds) {
    inFrame_ = true;
    time_.realTime += realSeconds;
    time_.unscaledDeltaTime = float(realSeconds);
    time_.realDeltaTime = realSeconds;
    float dt = std::min(float(realSeconds), time_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = dt;
    time_.gameTime += dt;
    ++time_.frameCount;

    ForEachSystem(&WorldSystem::BeginFrame);
    RunStarts();
    RunFixedSteps();
    RunPhase("Update", kUpdateHook, &Component::Update);
    routines_->ResumeFrame();
    RunPhase("LateUpdate", kLateUpdateHook, &Component::LateUpdate);
    ForEachSystem(&WorldSystem::Draw);
    routines_->ResumeEndOfFrame();
    RunDestruction();
    ForEachSystem(&WorldSystem::EndFrame);
    Compact();
    inFrame_ = false;
}

void World::Frames(int count, double realSeconds) {
    for (int i = 0; i < count; ++i) Frame(realSeconds);
}

}  // namespace arena
