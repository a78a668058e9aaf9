#pragma once
// The peak scene's objects as the engine runs them (see PeakScene.h): walls, standing characters
// that look around every frame, projectiles flown by MovePosition. Shared by the engine
// benchmark and its replay twin, which records them.

#include "bench/support/PeakScene.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace arena::bench::peak {

/// A projectile's flight: MovePosition every frame, as the game's projectiles do.
class Shot final : public Component {
public:
    Vector3 at{0};
    float vx = 0;
    int hits = 0;
    void Update() override {
        AdvanceShot(at, vx, Time::DeltaTime());
        body->MovePosition(at);
    }
    void OnTriggerEnter(Collider&) override { ++hits; }
    Rigidbody* body = nullptr;
};

/// An enemy's senses: a detection sphere and a sight ray every frame.
class Senses final : public Component {
public:
    int seen = 0;
    void Update() override {
        Vector3 p = transform().position() + Vector3(0, 1, 0);
        seen +=
            int(Physics::OverlapSphere(p, kDetectRadius, LayerMask::Of({kEnemyLayer, kPlayerLayer}))
                    .size());
        if (Physics::Raycast(p, Vector3(1, 0, 0.3f), kSightRange,
                             LayerMask::Of({kWallLayer, kPlayerLayer})))
            ++seen;
    }
};

inline void BuildScene(World& w) {
    for (int i = 0; i < kWalls; ++i) {
        GameObject* g = w.CreateGameObject("Wall");
        g->layer = kWallLayer;
        g->transform().SetPosition(WallCentre(i));
        g->AddComponent<BoxCollider>()->size = WallSize(i);
    }
    for (int i = 0; i < kCharacters; ++i) {
        GameObject* g = w.CreateGameObject("Enemy");
        g->layer = kEnemyLayer;
        g->transform().SetPosition(CharacterFeet(i));
        g->AddComponent<CharacterController>()->center = {0, 1, 0};
        g->AddComponent<Senses>();
    }
    for (int i = 0; i < kProjectiles; ++i) {
        GameObject* g = w.CreateGameObject("Shot");
        g->layer = kShotLayer;
        g->transform().SetPosition(ShotStart(i));
        auto* c = g->AddComponent<SphereCollider>();
        c->radius = kShotRadius;
        c->isTrigger = true;
        auto* rb = g->AddComponent<Rigidbody>();
        rb->isKinematic = true;
        auto* s = g->AddComponent<Shot>();
        s->at = ShotStart(i);
        s->vx = ShotSpeed(i);
        s->body = rb;
    }
}

}  // namespace arena::bench::peak
