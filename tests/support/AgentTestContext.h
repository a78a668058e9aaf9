#pragma once
// Agent enemies on a navigation mesh for the brain tests: a floor (optionally with walls) that a
// NavMeshSurface turns into a mesh, a player figure, and enemies assembled as the templates are
// (figure, agent movement, navigation agent and obstacle, a brain of type B, a weapon that counts
// its shots).

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Navigation.h"
#include "game/ai/CharacterAgentAI.h"
#include "game/ai/CharacterAgentMovement.h"
#include "game/weapons/CharacterWeapon.h"
#include "support/MovementTestContext.h"

namespace arena::test {

/// A weapon that counts its shots instead of spawning bullets.
class ShotCounter : public game::CharacterWeapon {
public:
    int shots = 0;
    GameObject* SpawnBullet(GameObject*, Vector3) override {
        ++shots;
        return nullptr;
    }
};

class AgentTestContext : public MovementTestContext {
protected:
    static constexpr int kPlayerLayer = 8, kEnemyLayer = 10, kWallLayer = 12;

    game::CharacterMovement* player = nullptr;

    /// A 40 × 40 floor, a player at `playerAt`, and the mesh built on the first frame.
    void Level(Vector3 playerAt) {
        Ground({0, 0, 0}, {40, 1, 40});
        player = Figure(playerAt);
        Make("NavMesh")->AddComponent<NavMeshSurface>();
    }
    GameObject* Wall(Vector3 centre, Vector3 size, int layer = kWallLayer) {
        GameObject* g = Make("Wall");
        g->layer = layer;
        g->transform().SetPosition(centre);
        g->AddComponent<BoxCollider>()->size = size;
        return g;
    }

    /// An enemy standing at `feet` with brain B; `agent` false leaves out agent and obstacle.
    template <class B = game::CharacterAgentAI>
    B* Enemy(Vector3 feet, bool agent = true) {
        GameObject* g = world->CreateStaged("Enemy");
        g->layer = kEnemyLayer;
        g->transform().SetPosition(feet + Vector3{0, 0.02f, 0});
        g->AddComponent<game::Character>()->characterType = game::CharacterTypes::AI;
        g->AddComponent<CharacterController>()->center = {0, 1, 0};
        g->AddComponent<game::CharacterHealth>()->initialHealth = 100;
        auto* m = g->AddComponent<game::CharacterAgentMovement>();
        m->groundLayer = LayerMask::Of({kGroundLayer});
        m->movementSpeed = 4;
        if (agent) {
            auto* a = g->AddComponent<NavMeshAgent>();
            a->updatePosition = false;
            a->acceleration = 30;
            g->AddComponent<NavMeshObstacle>()->center = {0, 1, 0};
        }
        GameObject* model = Make("Model", &g->transform());
        auto* weapon = g->AddComponent<ShotCounter>();
        weapon->fireRate = 0.25f;
        weapon->firePosition = &model->transform();
        auto* b = g->AddComponent<B>();
        b->detecteLayerMask = LayerMask::Of({kPlayerLayer});
        b->detecteRadius = 40;
        b->moveSpeed = 4;
        b->rotationModel = model;
        world->Awaken(*g);
        return b;
    }

    static ShotCounter& Shots(Component* c) { return *c->GetComponent<ShotCounter>(); }
    static Vector3 At(Component* c) { return c->transform().position(); }
    float DistanceToPlayer(Component* c) const {
        return glm::length(Horizontal(At(c) - At(player)));
    }
    /// Steps until `done` holds or `seconds` pass; false on time-out.
    template <class F>
    bool RunUntil(double seconds, F&& done) {
        for (double end = world->time().realTime + seconds; world->time().realTime < end;) {
            Step();
            if (done()) return true;
        }
        return false;
    }
};

}  // namespace arena::test
