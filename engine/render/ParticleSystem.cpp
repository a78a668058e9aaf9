/*
 * Runs a particle system on the CPU: each frame it ages the live particles, then emits new ones
 * for the time that passed. Update calls Simulate, which splits the step at cycle ends and passes
 * each piece to Emission, which calls Emit. Separate flags track playing, emitting and paused,
 * because particles can outlive the emission that made them. When a system that was alive last
 * frame no longer is, its stop action is applied.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/RenderWorld.h"

#include <cmath>

namespace arena {

namespace {
constexpr float kGravity = 9.81f;
}

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(false)) f(*ps);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) {
        // Lifting a pause leaves the clock, carry and delay alone, so the cycle goes on where it
        // stood.
        if (ps.paused_) {
            ps.paused_ = false;
            return;
        }
        if (ps.playing_) return;
        ps.playing_ = ps.emitting_ = true;
        ps.time_ = 0;
        ps.rateCarry_ = 0;
        ps.delayLeft_ = std::max(ps.startDelay, 0.0f);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& ps) {
        ps.playing_ = ps.emitting_ = ps.paused_ = false;
        // Without the clear, particles already in flight live out their time, since Update keeps
        // running while any remain.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) { ps.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

float ParticleSystem::Next01() {
    // Seeded at the first draw. A nonzero randomSeed gives a repeatable sequence; 0 derives the
    // seed from the component's id, so systems differ from each other.
    if (!seeded_) {
        random_.Seed(randomSeed != 0 ? std::uint64_t(randomSeed)
                                     : std::uint64_t(Id().serial) * 2654435761u);
        seeded_ = true;
    }
    return random_.NextFloat01();
}

// Emits up to `count` particles; those beyond maxParticles are dropped, not held for later.
void ParticleSystem::Emit(int count) {
    const float cone = glm::radians(std::clamp(shapeAngle, 0.0f, 90.0f));
    const bool world = simulationSpace == ParticleSystemSimulationSpace::World;
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        // The square roots spread particles evenly over the area instead of crowding the centre: a
        // draw of 0.25 gives half the radius, and that inner disc holds a quarter of the area.
        // Changing the order of the draws changes what a fixed seed produces.
        float spin = Next01() * 6.2831853f, tilt = cone * std::sqrt(Next01());
        float reach = std::max(shapeRadius, 0.0f) * std::sqrt(Next01());
        Vector3 dir{std::sin(tilt) * std::cos(spin), std::sin(tilt) * std::sin(spin),
                    std::cos(tilt)};
        // Shares `spin` with the direction, so particles lean outwards from the cone's axis, local
        // +z.
        Vector3 at{reach * std::cos(spin), reach * std::sin(spin), 0};
        Particle p;
        p.position = world ? transform().TransformPoint(at) : at;
        p.velocity = (world ? transform().TransformDirection(dir) : dir) * startSpeed;
        p.lifetime = std::max(startLifetime, 1e-4f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Age(float dt) {
    // The allowance keeps fifty 0.02 s steps from summing to just under a 1 s lifetime.
    auto expired = [](const Particle& p) { return p.age >= p.lifetime - 1e-5f; };
    const float fall = -kGravity * gravityModifier * dt;
    bool anyExpired = false;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position: with gravityModifier 1 and a 0.02 s step, a particle
        // at rest gains -0.1962 and moves -0.003924 at once.
        p.velocity.y += fall;
        p.position += p.velocity * dt;
        anyExpired |= expired(p);
    }
    if (anyExpired) std::erase_if(particles_, expired);
}

/// Emission over [from, to) seconds of the current cycle.
void ParticleSystem::Emission(double from, double to) {
    if (!emission.enabled) return;
    // Carries the fraction between steps: at 20 per second and 0.016 s steps, 0.32 is added each
    // time, so the fourth step reaches 1.28, emits one and keeps 0.28.
    rateCarry_ += double(std::max(emission.rateOverTime, 0.0f)) * (to - from);
    // The small allowance keeps 50 frames of 0.2 particles from adding up to 9.999999.
    int n = int(rateCarry_ + 1e-6);
    rateCarry_ -= n;
    if (n > 0) Emit(n);
    for (const ParticleBurst& b : emission.bursts)
        for (int c = 0; c < b.cycles; ++c) {
            double at = b.time + double(c) * b.interval;
            // Half-open, so a burst on the border of two steps fires once, in the later one.
            if (at >= from && at < to) Emit(b.count);
        }
}

void ParticleSystem::Simulate(float seconds) {
    if (paused_ || seconds <= 0) return;
    // Ages before emitting, so particles born in this call start at age 0.
    Age(seconds);
    double left = seconds;
    if (emitting_ && delayLeft_ > 0) {
        double wait = std::min(double(delayLeft_), left);
        delayLeft_ -= float(wait);
        // Only the rest of the step emits: a 0.5 s delay and a 0.6 s step leave 0.1 s.
        left -= wait;
    }
    while (emitting_ && left > 0) {
        // The floor keeps the loop moving; a zero duration would give zero steps and never use up
        // `left`.
        const double cycle = std::max(duration, 0.01f);
        // Stops at the cycle's end: with duration 1, time 0.9 and 0.3 s left, a looping system
        // emits over [0.9, 1) and then [0, 0.2).
        double step = std::min(left, cycle - time_);
        Emission(time_, time_ + step);
        time_ += step;
        left -= step;
        if (time_ >= cycle) EndCycle();
    }
    // Playing lasts until the final particle dies, not just until emission ends.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::EndCycle() {
    if (loop) {
        // The rate carry is kept, so looping loses no fraction of a particle.
        time_ = 0;
        return;
    }
    time_ = std::max(duration, 0.01f);
    emitting_ = false;
}

// Acts on the whole game object, not just this component.
void ParticleSystem::ApplyStopAction() {
    if (stopAction == ParticleSystemStopAction::Disable)
        gameObject().SetActive(false);
    else if (stopAction == ParticleSystemStopAction::Destroy)
        World::Current().Destroy(&gameObject());
}

void ParticleSystem::Update() {
    // A system that has ended (or never played) and had ended by last frame has nothing to do.
    if (!playing_ && particles_.empty() && !wasAlive_) return;
    Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    // However it ended (its last cycle, Stop, Clear), a system that was alive last frame and
    // is not now has finished.
    bool alive = IsAlive();
    if (wasAlive_ && !alive) ApplyStopAction();
    wasAlive_ = alive;
}

void ParticleSystem::OnEnable() {
    RenderWorld::Get().particleSystems().Add(*this);
    // Starts this system alone, leaving its children as they are.
    if (playOnAwake) Play(false);
    wasAlive_ = IsAlive();
}

void ParticleSystem::OnDisable() {
    RenderWorld::Get().particleSystems().Remove(*this);
    // Resets the flags as well, so Play on the next enable begins a new cycle instead of returning
    // early.
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace arena
