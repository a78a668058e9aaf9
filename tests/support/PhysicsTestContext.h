#pragma once
// A world with physics for tests: builders for the usual bodies and a recorder of physics
// callbacks. One physics step every six frames (300 frames per second, 50 steps per second).

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/WorldTestContext.h"

#include <string>
#include <vector>

namespace arena::test {

/// Records trigger and collision callbacks as "<object>.<Hook>(<other object>)".
class ContactSpy : public Component {
public:
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void OnTriggerEnter(Collider& o) override { Add("Enter", o); }
    void OnTriggerStay(Collider& o) override { Add("Stay", o); }
    void OnTriggerExit(Collider& o) override { Add("Exit", o); }
    void OnCollisionEnter(const Collision& c) override {
        Add("Collision", *c.collider);
        last = c;
    }
    Collision last;

private:
    void Add(const char* hook, Collider& o) {
        Log().push_back(name() + "." + hook + "(" + o.name() + ")");
    }
};

/// Moves a kinematic body by `velocity` every frame through MovePosition, as projectiles do.
/// It keeps its own idea of where it is going: the Transform only follows at the next step.
class KinematicMover : public Component {
public:
    Vector3 velocity{0};
    void Start() override { target_ = transform().position(); }
    void Update() override {
        target_ += velocity * Time::DeltaTime();
        GetComponent<Rigidbody>()->MovePosition(target_);
    }

private:
    Vector3 target_{0};
};

class PhysicsTestContext : public WorldTestContext {
protected:
    static constexpr int kFramesPerStep = 6;

    PhysicsTestContext() { ContactSpy::Log().clear(); }

    /// Runs frames until `steps` more physics steps have happened.
    void Steps(int steps) {
        auto& w = PhysicsWorld::Of(*world);
        std::uint64_t end = w.stepCount() + std::uint64_t(steps);
        while (w.stepCount() < end) Step();
    }
    GameObject* Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
        GameObject* g = Make(name);
        g->layer = layer;
        g->transform().SetPosition(position);
        g->AddComponent<BoxCollider>()->size = size;
        return g;
    }
    GameObject* Ball(const std::string& name, Vector3 position, float radius, int layer = 0) {
        GameObject* g = Make(name);
        g->layer = layer;
        g->transform().SetPosition(position);
        g->AddComponent<SphereCollider>()->radius = radius;
        return g;
    }
    /// A kinematic trigger sphere flying at `velocity`: a projectile.
    GameObject* Projectile(const std::string& name, Vector3 position, Vector3 velocity,
                           int layer = 0) {
        GameObject* g = Ball(name, position, 0.25f, layer);
        g->GetComponent<SphereCollider>()->isTrigger = true;
        g->AddComponent<Rigidbody>()->isKinematic = true;
        g->AddComponent<KinematicMover>()->velocity = velocity;
        return g;
    }
    Rigidbody* Dynamic(GameObject* g, bool gravity = true) {
        auto* rb = g->AddComponent<Rigidbody>();
        rb->useGravity = gravity;
        return rb;
    }
    /// The recorded callbacks that mention `text`, in order.
    static std::vector<std::string> Events(const std::string& text = "") {
        std::vector<std::string> out;
        for (auto& e : ContactSpy::Log())
            if (e.find(text) != std::string::npos) out.push_back(e);
        return out;
    }
};

}  // namespace arena::test
