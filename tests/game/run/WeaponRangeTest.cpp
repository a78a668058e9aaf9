// The weapon range as a developer uses it: with a weapon chosen it fires that weapon at the
// targets and nothing else; without, it takes up every playable catalogue weapon in turn; its
// targets come back after being destroyed and the held weapon never runs dry.

#include "app/setup/Setup.h"
#include "engine/content/SceneManager.h"
#include "engine/content/TemplateStore.h"
#include "game/health/CharacterHealth.h"
#include "game/record/ModelPartChange.h"
#include "game/run/LevelManager.h"
#include "game/run/WeaponRange.h"
#include "game/weapons/CharacterWeapon.h"
#include "game/weapons/WeaponTemplates.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

using game::CharacterWeapon;
using game::WeaponRange;

class WeaponRangeScene : public WorldTestContext {
protected:
    WeaponRange* range = nullptr;

    void SetUp() override { app::SetupWorld(*world); }
    void Load(const char* chosen = nullptr) {
        if (chosen) game::ModelPartChange::RealWeapon = game::WeaponTemplates::Find(chosen);
        SceneManager::LoadSceneNow("WeaponRange");
        range = world->FindComponents<WeaponRange>().at(0);
    }
    static CharacterWeapon* Held() {
        game::Character* player = game::LevelManager::Instance->playerCharacter.Get();
        GameObject* held = player ? player->HeldWeapon() : nullptr;
        return held ? held->GetComponent<CharacterWeapon>() : nullptr;
    }
    /// Hit points the standing targets have lost, all together.
    int TargetDamage() const {
        int lost = 0;
        for (auto& t : range->_targets)
            if (t)
                if (auto* h = t->GetComponent<game::CharacterHealth>())
                    lost += h->maximunHealth - h->currentHealth;
        return lost;
    }
};

TEST_F(WeaponRangeScene, AChosenWeaponFiresAtTheTargetsAndStaysInHand) {
    Load("左輪手槍");
    RunFor(8);  // longer than a turn
    ASSERT_TRUE(Held());
    EXPECT_EQ(Held()->WeaponName, "左輪手槍");
    EXPECT_EQ(range->_weapons.size(), 1u);
    EXPECT_GT(TargetDamage(), 0) << "the shots reach the targets";
    EXPECT_EQ(range->_advance, 0) << "from the mark: no walking up";
    EXPECT_EQ(range->weaponLabel->text, "左輪手槍");
}

// The range holds the attack for every kind of trigger at once: the stick, the mouse button (let
// go now and then, so a press clicks the aim pad), a charge that fires after a second's hold; and
// it walks a weapon of short reach (a beam, a flame, a fist) up to the targets.
TEST_F(WeaponRangeScene, EveryPlayableWeaponChosenHitsTheTargets) {
    std::vector<std::string> playable;
    for (const auto& e : game::WeaponTemplates::Catalogue())
        if (e.weapon) playable.push_back(e.name);
    for (const std::string& name : playable) {
        SCOPED_TRACE(name);
        Load(name.c_str());
        RunFor(12);
        EXPECT_TRUE(range->_hit);
    }
}

TEST_F(WeaponRangeScene, WithoutAChoiceEveryPlayableWeaponTakesItsTurn) {
    Load();
    std::vector<std::string> playable;
    for (const auto& e : game::WeaponTemplates::Catalogue())
        if (e.weapon) playable.push_back(e.name);
    ASSERT_EQ(range->_names, playable) << "catalogue order";
    std::vector<std::string> held;
    for (std::size_t turn = 0; turn < playable.size(); ++turn) {
        RunFor(range->secondsPerWeapon * 0.5);
        ASSERT_TRUE(Held());
        held.push_back(Held()->WeaponName);
        RunFor(range->secondsPerWeapon * 0.5);
    }
    EXPECT_EQ(held, playable);
}

TEST_F(WeaponRangeScene, TheHeldWeaponNeverRunsOutAndTargetsStandAgain) {
    Load("左輪手槍");
    RunFor(0.5);
    Held()->BulletAcount = 1;
    Step(2);
    EXPECT_EQ(Held()->BulletAcount, Held()->StartAcount) << "refilled, not swapped for the handgun";
    EXPECT_EQ(Held()->WeaponName, "左輪手槍");
    Destroy(range->_targets.at(0).Get());
    Step();
    EXPECT_FALSE(range->_targets[0]);
    RunFor(range->targetReturnSeconds + 0.05);
    EXPECT_TRUE(range->_targets[0]) << "a new target on the post";
}

}  // namespace
}  // namespace arena::test
