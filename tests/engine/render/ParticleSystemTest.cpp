/*
 * Runs particle systems through simulated frames of 0.02 s and checks their counts, state and
 * motion at chosen moments. The fixture's object is staged and not yet awake, so a test can change
 * settings first, then call Go to wake it and Run to let time pass. Expected counts follow from
 * rate, lifetime and elapsed time. Tests of single particles call Emit and Simulate directly and
 * need no frames.
 */
#include "engine/render/ParticleSystem.h"

#include "support/NoReferences.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

/// A muzzle-flash-like system: 10 particles a second, each living 1 s, in 2-second cycles.
class Particles : public WorldTestContext {
protected:
    static constexpr double kFrame = 0.02;
    GameObject* fx = world->CreateStaged("Muzzle");
    ParticleSystem* ps = fx->AddComponent<ParticleSystem>();

    void SetUp() override {
        ps->duration = 2;
        ps->startLifetime = 1;
        ps->emission.rateOverTime = 10;
        // Keeps Go from starting emission, so the count begins at the test's own Play call.
        ps->playOnAwake = false;
    }
    void Go() { world->Awaken(*fx); }
    void Run(double seconds) { RunFor(seconds, kFrame); }
};

TEST_F(Particles, PlayEmitsAtTheRateAndOldParticlesExpire) {
    Go();
    Run(0.5);
    EXPECT_EQ(ps->particleCount(), 0) << "not played";
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    Run(0.5);
    // 10 a second for 0.5 s makes 5.
    EXPECT_EQ(ps->particleCount(), 5);
    // At 1.5 s, 15 have been emitted and the first 5 are past their 1 s of life, which leaves 10.
    Run(1.0);
    EXPECT_EQ(ps->particleCount(), 10) << "one second's worth alive: the oldest have expired";
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive()) << "stopping lets live particles finish";
    Run(0.5);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), 10);
    // That makes 1.02 s since Stop, a frame more than the lifetime of the last particle emitted.
    Run(0.52);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, OneShotBurstPlaysOnceAndStopsWhenItsParticlesDie) {
    ps->loop = false;
    ps->playOnAwake = true;
    ps->emission.rateOverTime = 0;
    ps->startLifetime = 3;
    // The values are time, count, cycles and interval. The second burst gives 5 at 0.5 s and 5
    // more at 0.75 s, so 30 + 10 = 40 in all.
    ps->emission.bursts = {{0.0f, 30, 1, 0.01f}, {0.5f, 5, 2, 0.25f}};
    Go();
    Step(1, kFrame);
    EXPECT_EQ(ps->particleCount(), 30);
    Run(0.9);
    EXPECT_EQ(ps->particleCount(), 40) << "both repeats of the second burst";
    Run(1.2);  // past the 2 s cycle: no more emission; the last particles die at 0.75 + 3 s
    EXPECT_TRUE(ps->isPlaying()) << "a finished one-shot plays on while particles live";
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 40);
    // Now at 3.82 s, just past the last death at 3.75 s.
    Run(1.7);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    Run(3);
    EXPECT_EQ(ps->particleCount(), 0) << "a one-shot does not start again";
}

TEST_F(Particles, StopActionsRunWhenTheEffectHasFinished) {
    struct Case {
        ParticleSystemStopAction action;
        bool active, alive;
    };
    for (Case c : {Case{ParticleSystemStopAction::None, true, true},
                   Case{ParticleSystemStopAction::Disable, false, true},
                   Case{ParticleSystemStopAction::Destroy, false, false}}) {
        GameObject* g = Make("Spark");
        auto* s = g->AddComponent<ParticleSystem>();
        s->stopAction = c.action;
        s->loop = false;
        // Emission ends at 0.1 s and the last particle is gone by about 0.3 s, so the 0.5 s run
        // below reaches the stop action. No Play call is needed, as playOnAwake is left at its
        // default.
        s->duration = 0.1f;
        s->startLifetime = 0.2f;
        // A Ref turns empty when its object is destroyed, so it can be tested afterwards where the
        // plain pointer g could not. That is also why the active flag is checked only if the
        // object survives.
        Ref<GameObject> ref = g;
        Run(0.5);
        ASSERT_EQ(bool(ref), c.alive) << int(c.action);
        if (ref) {
            EXPECT_EQ(ref->activeSelf(), c.active) << int(c.action);
        }
    }
}

TEST_F(Particles, GameClockDrivesItUnlessUnscaled) {
    Go();
    ps->Play();
    Run(0.5);
    Time::SetTimeScale(0);
    Run(2);
    EXPECT_EQ(ps->particleCount(), 5) << "paused game, frozen effect";
    ps->useUnscaledTime = true;
    Run(0.5);
    // 0.5 s on the game clock plus 0.5 s of real time; the 2 s pause adds nothing. The tolerance
    // is one and a half frames.
    EXPECT_NEAR(ps->time(), 1.0f, 0.03f) << "real time moves it on";
    EXPECT_GT(ps->particleCount(), 5);
}

TEST_F(Particles, StartColourAppliesToNewParticlesOnly) {
    Go();
    ps->Play();
    Run(0.3);
    // Three particles exist by now and three more follow. All six are within their lifetime, so
    // front() is the oldest and back() the newest.
    ps->startColor = Color{0, 0, 0, 0.5f};
    Run(0.3);
    ASSERT_EQ(ps->particleCount(), 6);
    EXPECT_EQ(ps->particles().front().color, Color::White());
    EXPECT_EQ(ps->particles().back().color, (Color{0, 0, 0, 0.5f}));
}

TEST_F(Particles, CapClearAndChildren) {
    GameObject* child = Make("Smoke", &fx->transform());
    auto* smoke = child->AddComponent<ParticleSystem>();
    smoke->playOnAwake = false;
    // Without the cap, one second at this rate would leave about 10 particles.
    ps->maxParticles = 3;
    Go();
    ps->Play();
    EXPECT_TRUE(smoke->isPlaying()) << "playing an effect plays its parts";
    Run(1);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(smoke->particleCount(), 0);
    ps->Stop(false);
    EXPECT_TRUE(smoke->isPlaying()) << "without children only the system itself";
    // The child is switched off only through its parent, yet it must stop and clear as well.
    fx->SetActive(false);
    EXPECT_FALSE(smoke->IsAlive()) << "switched off, an effect is stopped and cleared";
}

TEST_F(Particles, ScenariosReadItByOperationName) {
    Go();
    NoReferences ctx;
    const TypeInfo& type = TypeOf<ParticleSystem>();
    // Operations are found by name, take a JSON array of arguments and return JSON, which is
    // compared with plain values below.
    type.FindOp("Play")->invoke(ps, Json::array(), ctx);
    Run(0.5);
    EXPECT_EQ(type.FindOp("IsPlaying")->invoke(ps, Json::array(), ctx), true);
    EXPECT_EQ(type.FindOp("ParticleCount")->invoke(ps, Json::array(), ctx), 5);
}

TEST_F(Particles, AParticleExpiringAmongOthersLeavesTheRestInOrderAndMoving) {
    Go();
    ps->gravityModifier = 1;
    ps->shapeRadius = 0;
    // Emit gives a particle the lifetime set at that moment, so only the second one, with 0.05 s,
    // expires in the 0.1 s step.
    for (float life : {1.0f, 0.05f, 1.0f, 1.0f}) {
        ps->startLifetime = life;
        ps->Emit(1);
    }
    // Copies, not references, because the step changes the particles and shifts them: the one at
    // index 2 moves to index 1.
    const Particle first = ps->particles()[0], third = ps->particles()[2];
    ps->Simulate(0.1f);
    ASSERT_EQ(ps->particleCount(), 3);
    for (auto [was, now] : {std::pair{first, ps->particles()[0]}, {third, ps->particles()[1]}}) {
        EXPECT_FLOAT_EQ(now.age, 0.1f);
        // Gravity over 0.1 s takes 0.981 off the upward speed, and the position then moves by the
        // new velocity. The comparison below is exact, so the order of the float operations
        // matters.
        const Vector3 v = was.velocity + Vector3{0, -9.81f * 0.1f, 0};
        EXPECT_EQ(now.velocity, v);
        EXPECT_EQ(now.position, was.position + v * 0.1f) << "moved once with the new velocity";
    }
    EXPECT_NE(ps->particles()[0].velocity, ps->particles()[1].velocity) << "each its own";
}

TEST_F(Particles, SameSeedSameParticles) {
    ps->randomSeed = 7;
    Go();
    GameObject* other = Make("Other");
    auto* twin = other->AddComponent<ParticleSystem>();
    twin->randomSeed = 7;
    twin->playOnAwake = false;
    ps->Emit(5);
    twin->Emit(5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ps->particles()[i].velocity, twin->particles()[i].velocity);
    // Directions vary from particle to particle, but each speed must equal startSpeed.
    for (const Particle& p : ps->particles())
        EXPECT_NEAR(glm::length(p.velocity), ps->startSpeed, 1e-4f);
}

}  // namespace
}  // namespace arena::test
