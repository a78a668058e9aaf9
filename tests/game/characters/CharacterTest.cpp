// The character core: animator operations without an animator, the attack buff's copy of the
// held weapon and its 30 s, resetting, and the death event's listener identity.

#include "game/characters/Character.h"
#include "game/characters/PassCharacterEvent.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

using game::Character;

// The figure carries a weapon holder with a gun in it, an empty clone place and an effect object.
// These initialisers run in declaration order, so figure must stay first: the lines below it take
// its transform as their parent.
class AttackBuff : public WorldTestContext {
protected:
    GameObject* figure = Make("Figure");
    Character* character = figure->AddComponent<Character>();
    GameObject* holder = Make("WeaponAttach", &figure->transform());
    GameObject* gun = Make("Gun", &holder->transform());
    GameObject* clones = Make("ClonePosition", &figure->transform());
    GameObject* effect = Make("AttackEffect", &figure->transform());

    void SetUp() override {
        character->weapon_position = holder;
        character->ClonePosition = clones;
        character->AttackEffect = effect;
        // The effect starts hidden, so a test that finds it active knows that the buff switched it
        // on.
        effect->SetActive(false);
        gun->transform().SetPosition({1, 2, 3});
    }
    // Counts whatever hangs under the clone place, so a stray child put there by hand counts as
    // much as a real copy.
    int Copies() const { return clones->transform().childCount(); }
};

TEST_F(AttackBuff, CopiesTheHeldWeaponTwoUnitsAlongXForThirtySeconds) {
    character->AttackBuff();
    ASSERT_EQ(Copies(), 1);
    EXPECT_TRUE(effect->activeSelf());
    GameObject& copy = clones->transform().GetChild(0)->gameObject();
    EXPECT_EQ(copy.name, "Gun(Clone)");
    // The gun stands at (1, 2, 3); two units along x give 1 + 2 = 3, with y and z unchanged.
    EXPECT_EQ(copy.transform().position(), Vector3(3, 2, 3));
    // 29.9 s and then 0.2 s more bracket the end: the copy is still there just before 30 s and
    // gone by 30.1 s.
    RunFor(29.9);
    EXPECT_EQ(Copies(), 1);
    RunFor(0.2);
    EXPECT_EQ(Copies(), 0);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(AttackBuff, ASecondBuffTenSecondsLaterLeavesOneCopyForAFullThirty) {
    character->AttackBuff();
    RunFor(10);
    character->AttackBuff();
    Step();
    EXPECT_EQ(Copies(), 1);
    // The first buff's 30 s run out about 20 s into this wait, so a surviving copy shows that the
    // old timer no longer ends the new buff. The last 0.3 s then pass 30 s counted from the second
    // call.
    RunFor(29.8);
    EXPECT_EQ(Copies(), 1);
    RunFor(0.3);
    EXPECT_EQ(Copies(), 0);
}

TEST_F(AttackBuff, StopAfterTheBuffEndedOnlyClearsAStrayCopy) {
    character->AttackBuff();
    RunFor(31);
    // This child was not made by the buff, so its removal shows that the stop clears the clone
    // place itself.
    Make("Other", &clones->transform());
    character->AttackBuffStop();
    Step();
    EXPECT_EQ(Copies(), 0);  // the finished routine's handle is kept, so the stop still clears
    EXPECT_FALSE(character->AB);
}

TEST_F(AttackBuff, ResetWithoutABuffHidesTheEffectAndLeavesNoCopy) {
    // Switched on by hand, without a buff, so only the reset can account for the effect being
    // hidden afterwards.
    effect->SetActive(true);
    character->ResetComponent();
    Step();
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(Copies(), 0);
}

TEST_F(AttackBuff, AnimatorOperationsWithoutAnAnimatorDoNothing) {
    // The capture has to exist before the calls, because the proof is that nothing was logged
    // during them or the frame after.
    LogCapture log;
    character->UpdateAnimatorBool("Walking", true);
    character->UpdateAnimatorFloat("Speed", 1);
    character->UpdateAnimatorTrigger("Hit");
    Step();
    EXPECT_TRUE(log.lines.empty());
}

// OnDeath adds 1 and Other adds 100, so the total tells which of the two handlers ran.
class Listener : public Component {
public:
    int calls = 0;
    void OnDeath(Character*) { ++calls; }
    void Other(Character*) { calls += 100; }
};

TEST(DeathEvent, RemovingAListenerNeverAddedLeavesTheOthers) {
    World world;
    auto* listener = world.CreateGameObject("L")->AddComponent<Listener>();
    game::PassCharacterEvent event;
    event.AddListener(listener, &Listener::OnDeath);
    // Same object, different method: a listener is identified by both. Matching by object alone
    // would also drop OnDeath and leave the count at 0.
    event.RemoveListener(listener, &Listener::Other);
    // A null character will do here, since both handlers ignore their argument.
    event.Invoke(nullptr);
    EXPECT_EQ(listener->calls, 1);
    event.RemoveListener(listener, &Listener::OnDeath);
    event.Invoke(nullptr);
    EXPECT_EQ(listener->calls, 1);
}

}  // namespace
}  // namespace arena::test
