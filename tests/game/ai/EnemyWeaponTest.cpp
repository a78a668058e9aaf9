// The enemy's own gun: its cadence under a brain asking every frame, the removal of each shot,
// the first shot's wait, a shot per call at fire rate 0, and a broken template that neither
// fires nor escapes its cooldown. Then the oyster spawner and the bear's chase.

#include "game/ai/BlackBear.h"
#include "game/ai/EnemyWeapon.h"
#include "game/ai/OysterBorn.h"
#include "game/run/LevelManager.h"
#include "support/AgentTestContext.h"

namespace arena::test {
namespace {

/// Counts the shots per frame and keeps the spawned objects.
class TallyGun : public game::EnemyWeapon {
public:
    std::vector<Ref<GameObject>> spawned;
    int mostInAFrame = 0;
    GameObject* SpawnBullet(GameObject* t, Vector3 p) override {
        GameObject* g = EnemyWeapon::SpawnBullet(t, p);
        spawned.emplace_back(g);
        thisFrame_ = frame_ == Time::FrameCount() ? thisFrame_ + 1 : 1;
        frame_ = Time::FrameCount();
        mostInAFrame = std::max(mostInAFrame, thisFrame_);
        return g;
    }

private:
    int thisFrame_ = 0;
    std::uint64_t frame_ = ~0ull;
};

/// Asks its gun to fire every frame, as a brain in range does.
class Trigger : public Component {
public:
    void Update() override { GetComponent<game::EnemyWeapon>()->ShootStart(); }
};

class EnemyGun : public AgentTestContext {
protected:
    TallyGun* gun = nullptr;
    GameObject* shot = nullptr;
    void SetUp() override {
        shot = Make("Shot");
        shot->SetActive(false);
        GameObject* g = world->CreateStaged("Crab");
        g->AddComponent<game::Character>()->characterType = game::CharacterTypes::AI;
        gun = g->AddComponent<TallyGun>();
        gun->bulletPrefab = shot;
        gun->firePosition = &g->transform();
        world->Awaken(*g);
    }
};

TEST_F(EnemyGun, AskedEveryFrameItFiresAtItsRateNeverTwiceInAFrame) {
    gun->fireRate = 0.15f;
    gun->gameObject().AddComponent<Trigger>();
    RunFor(3, 1.0 / 60);
    // The first shot waits one fire rate after creation: 2.85 s of shots at 0.15 s, give or
    // take a frame of rounding.
    EXPECT_NEAR(int(gun->spawned.size()), 19, 1);
    EXPECT_EQ(gun->mostInAFrame, 1);
}

TEST_F(EnemyGun, EachShotIsRemovedAfterItsLifetime) {
    gun->fireRate = 10;
    gun->liftTime = 2;
    gun->_nextFireTime = 0;
    gun->ShootStart();
    ASSERT_EQ(gun->spawned.size(), 1u);
    EXPECT_TRUE(gun->spawned[0]->activeSelf());
    RunFor(1.9);
    EXPECT_TRUE(gun->spawned[0]);
    RunFor(0.2);
    EXPECT_FALSE(gun->spawned[0]);
}

TEST_F(EnemyGun, AtFireRateZeroEveryCallFires) {
    gun->fireRate = 0;
    gun->_nextFireTime = 0;
    for (int i = 0; i < 3; ++i) gun->ShootStart();
    EXPECT_EQ(gun->spawned.size(), 3u);
}

TEST_F(EnemyGun, AMissingTemplateOrFirePointSkipsTheShotAndKeepsTheCooldown) {
    gun->fireRate = 1;
    for (int broken = 0; broken < 2; ++broken) {
        gun->bulletPrefab = broken == 0 ? nullptr : shot;
        gun->firePosition = broken == 0 ? &gun->transform() : nullptr;
        gun->_nextFireTime = 0;
        gun->ShootStart();
        EXPECT_TRUE(gun->spawned.empty());
        EXPECT_GT(gun->_nextFireTime, float(Time::GameTime())) << "the cooldown started anyway";
    }
}

class SmallParts : public AgentTestContext {};

TEST_F(SmallParts, TheOysterBornSpawnsItsOysterOnceAtThePointTurnedAsTheTemplate) {
    GameObject* oyster = Make("Oyster");
    oyster->transform().SetRotation(math::Euler(0, 90, 0));
    auto* w = oyster->AddComponent<game::CharacterOysterWeapon>();
    oyster->tag = "Oyster";
    oyster->SetActive(false);
    GameObject* point = Make("OysterPoint");
    point->transform().SetPosition({4, 0, 2});
    auto* born = Make("Bed")->AddComponent<game::OysterBorn>();
    born->Oyster = w;
    born->OysterPoint = point;
    Step(3);
    std::vector<GameObject*> copies = GameObject::FindGameObjectsWithTag("Oyster");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->transform().position(), Vector3(4, 0, 2));
    EXPECT_GT(glm::dot(copies[0]->transform().forward(), Vector3(1, 0, 0)), 0.999f);
}

TEST_F(SmallParts, TheBearAmblesAfterTheLivingPlayerOnTheMesh) {
    Level({0, 0, -8});
    auto* level = Make("Level")->AddComponent<game::LevelManager>();
    game::LevelManager::Instance = level;
    level->playerCharacter = &CharacterOf(player);
    GameObject* g = Make("Bear");
    g->transform().SetPosition({0, 0, 8});
    auto* nav = g->AddComponent<NavMeshAgent>();
    nav->acceleration = 50;
    auto* bear = g->AddComponent<game::BlackBear>();
    Step(2);
    EXPECT_EQ(bear->player.Get(), &player->gameObject());
    EXPECT_FLOAT_EQ(nav->speed, game::BlackBear::kSpeed);
    RunFor(2);
    EXPECT_NEAR(8 - g->transform().position().z, 2 * game::BlackBear::kSpeed, 0.3f);
}

}  // namespace
}  // namespace arena::test
