#pragma once
// ParticleSystem: emits, moves and retires particles on the game clock (time scale 0 freezes
// it unless `useUnscaledTime`), in its own Update, so tests read `particleCount` and
// `isPlaying` headless and the GL renderer only draws what is simulated here.
//
// A cycle lasts `duration` seconds: particles come from `rateOverTime` and the bursts; a
// looping system starts the next cycle, a one-shot one stops emitting and stays playing until
// its last particle dies. Stop() ends emission at once (isPlaying reads false from then on)
// and lets live particles finish; StopEmittingAndClear also removes them. Play, Stop and Clear
// act on the systems of child objects too unless told otherwise, so an effect made of several
// systems plays as one. Particles start on a cone along the object's forward axis.

#include "engine/content/AssetLibrary.h"
#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleBurst.h"

#include <array>
#include <vector>

namespace arena {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemStopAction { None, Disable, Destroy };

template <>
struct EnumNames<ParticleSystemSimulationSpace> {
    static constexpr std::array<const char*, 2> names{"Local", "World"};
};
template <>
struct EnumNames<ParticleSystemStopAction> {
    static constexpr std::array<const char*, 3> names{"None", "Disable", "Destroy"};
};

struct Particle {
    /// In the simulation space (world, or the object's local space).
    Vector3 position{0};
    Vector3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::White();
};

/// A billboard particle effect (muzzle flashes, sparks, ice mist, trails).
class ParticleSystem : public Component {
public:
    struct EmissionModule {
        /// Emits at all (rate and bursts); Emit() works either way.
        bool enabled = true;
        /// Particles per second while emitting, 0 and up.
        float rateOverTime = 10;
        std::vector<ParticleBurst> bursts;
    };

    /// Length of one cycle, seconds above 0.
    float duration = 5;
    /// Starts a new cycle when one ends.
    bool loop = true;
    /// Plays when the object becomes active.
    bool playOnAwake = true;
    /// Seconds from Play to the first emission, 0 and up.
    float startDelay = 0;
    /// Seconds a new particle lives, above 0.
    float startLifetime = 5;
    /// World units per second a new particle moves at.
    float startSpeed = 5;
    /// World units across a new particle, 0 and up.
    float startSize = 1;
    /// Colour of new particles (RGBA); changing it leaves live particles as they are.
    Color startColor{1, 1, 1, 1};
    /// Multiplier of world gravity (9.81 down) on the particles.
    float gravityModifier = 0;
    /// Live particles at most, 0 and up; emission beyond it is dropped.
    int maxParticles = 1000;
    /// Local: particles move with the object; World: they stay where they were emitted.
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    /// Runs on real time, through pauses.
    bool useUnscaledTime = false;
    EmissionModule emission;
    /// Half-angle of the emission cone, degrees 0 to 180; past 90 it spreads as a half-sphere.
    float shapeAngle = 25;
    /// Radius of the cone's base, world units, 0 and up.
    float shapeRadius = 1;
    /// What happens to the object once the system has stopped and its particles are gone.
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    /// Seed of the particles' randomness; 0 takes one from the object, so copies differ.
    int randomSeed = 0;
    /// The particles' material.
    std::shared_ptr<Material> material;

    template <class V>
    void Reflect(V& v) {
        v.Field("duration", duration).Range(0.001, 3600);
        v.Field("loop", loop);
        v.Field("playOnAwake", playOnAwake);
        v.Field("startDelay", startDelay).Range(0, 3600);
        v.Field("startLifetime", startLifetime).Range(0.001, 3600);
        v.Field("startSpeed", startSpeed).Range(-1000, 1000);
        v.Field("startSize", startSize).Range(0, 1000);
        v.Field("startColor", startColor);
        v.Field("gravityModifier", gravityModifier).Range(-100, 100);
        v.Field("maxParticles", maxParticles).Range(0, 100000);
        v.Field("simulationSpace", simulationSpace);
        v.Field("useUnscaledTime", useUnscaledTime);
        v.Field("emissionEnabled", emission.enabled);
        v.Field("rateOverTime", emission.rateOverTime).Range(0, 100000);
        v.Field("bursts", emission.bursts);
        v.Field("shapeAngle", shapeAngle).Range(0, 180);
        v.Field("shapeRadius", shapeRadius).Range(0, 1000);
        v.Field("stopAction", stopAction);
        v.Field("randomSeed", randomSeed).Range(-2147483648, 2147483647);
        v.Field("material", material);
        v.Op("Play", &ParticleSystem::PlayAll);
        v.Op("Stop", &ParticleSystem::StopAll);
        v.Op("Clear", &ParticleSystem::ClearAll);
        v.Op("IsPlaying", &ParticleSystem::IsPlayingOp);
        v.Op("ParticleCount", &ParticleSystem::ParticleCountOp);
    }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    /// Advances by `seconds` as if that much time had passed (Update does this every frame).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    /// Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return float(time_); }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }
    void ClearAll() { Clear(); }
    // Read-outs for scenario steps and bindings, which call operations by name.
    bool IsPlayingOp() { return isPlaying(); }
    int ParticleCountOp() { return particleCount(); }
    template <class F>
    void ForSystems(bool withChildren, F&& f);
    void Age(float dt);
    void Emission(double from, double to);
    void EndCycle();
    void ApplyStopAction();
    float Next01();

    std::vector<Particle> particles_;
    double time_ = 0;
    float delayLeft_ = 0;
    double rateCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    RandomGenerator random_;
    bool seeded_ = false;
    bool wasAlive_ = false;
};

}  // namespace arena
