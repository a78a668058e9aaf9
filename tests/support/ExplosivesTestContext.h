#pragma once
// Ground, enemies and the templates the explosive projectiles spawn: a blast (an
// ExplosionEffect in a trigger sphere), a black hole, a pool, a planted bomb; shots set up the
// way a weapon sets them up, and counts of what is alive by name.

#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CameraShake.h"
#include "game/projectiles/ExplosionEffect.h"
#include "support/MovementTestContext.h"

#include <functional>
#include <string>

namespace arena::test {

class ExplosivesTestContext : public MovementTestContext {
protected:
    /// Blasts on the player's projectile layer, bombs on the player's explosive layer (which
    /// meets the ground, so a bomb turned solid lands on it).
    static constexpr int kBlastLayer = 9, kShotLayer = 20, kEnemyLayer = 10, kWallLayer = 12;

    /// Runs frames until `steps` more physics steps have happened.
    void Steps(int steps) {
        for (int i = 0; i < steps * 6; ++i) Step();
    }

    /// A standing enemy figure (100 points) whose feet are at `feet`.
    game::CharacterMovement* Enemy(Vector3 feet) {
        game::CharacterMovement* m = Figure(feet, game::CharacterTypes::AI);
        m->gameObject().layer = kEnemyLayer;
        return m;
    }
    static int Health(const Component* c) {
        return c->GetComponent<game::CharacterHealth>()->currentHealth;
    }

    /// A template named `name` with a trigger sphere of `radius` and a component T on its root,
    /// set by `setup` before it becomes a template.
    template <class T>
    GameObject* Template(const std::string& name, float radius,
                         const std::function<void(T&)>& setup = {}) {
        GameObject* g = world->CreateStaged(name);
        g->layer = kBlastLayer;
        auto* sphere = g->AddComponent<SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = true;
        g->AddComponent<Rigidbody>()->isKinematic = true;
        T* t = g->AddComponent<T>();
        if (setup) setup(*t);
        world->MakeTemplate(*g);
        return g;
    }
    /// The blast every bomb here leaves: 2 units across, damaging enemies, 0.5 s on screen.
    GameObject* Blast() {
        return Template<game::ExplosionEffect>("Blast", 1, [](game::ExplosionEffect& e) {
            e.targetLayerMask = LayerMask::Of({kEnemyLayer, 0});
        });
    }

    /// A shot of type P at `at`, set up the way a weapon does it (damage 7, direction, lifetime)
    /// after `setup` filled in its template values; a trigger sphere of 0.2 on a kinematic body.
    template <class P>
    P* Shoot(Vector3 at, Vector3 dir, float lifetime, const std::function<void(P&)>& setup = {}) {
        GameObject* g = world->CreateStaged("Shot");
        g->layer = kShotLayer;
        g->transform().SetPosition(at);
        auto* sphere = g->AddComponent<SphereCollider>();
        sphere->radius = 0.2f;
        sphere->isTrigger = true;
        g->AddComponent<Rigidbody>()->isKinematic = true;
        auto* p = g->AddComponent<P>();
        p->targetLayerMask = LayerMask::Of({kEnemyLayer, kGroundLayer, kWallLayer});
        if (setup) setup(*p);
        world->Awaken(*g);
        p->SetDamage(7);
        p->SetDirection(dir);
        p->SetDestroyMeTime(lifetime);
        return p;
    }

    /// Live objects named `name`, in creation order.
    std::vector<GameObject*> Live(const std::string& name) const {
        std::vector<GameObject*> out;
        world->ForEachObject([&](GameObject& g) {
            if (g.name == name) out.push_back(&g);
        });
        return out;
    }
    int Count(const std::string& name) const { return int(Live(name).size()); }
    /// A wall box on layer 12 centred at `centre`.
    GameObject* Wall(Vector3 centre, Vector3 size) {
        GameObject* g = Make("Wall");
        g->layer = kWallLayer;
        g->transform().SetPosition(centre);
        g->AddComponent<BoxCollider>()->size = size;
        return g;
    }
};

}  // namespace arena::test
