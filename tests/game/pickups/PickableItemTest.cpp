// Pickups: the player walking over one takes it if the whole amount fits; anyone else, or a
// full inventory, leaves it lying.

#include "engine/physics/SphereCollider.h"
#include "game/characters/CharacterInventory.h"
#include "game/pickups/PickableItem.h"
#include "support/MovementTestContext.h"

namespace arena::test {
namespace {

// Sets a walker and a trigger item on open ground and lets real movement and physics steps bring
// them together, rather than calling the pickup's trigger method.
class Pickup : public MovementTestContext {
protected:
    void SetUp() override { Ground({0, 0, 0}, {40, 1, 40}); }
    // The returned Ref turns empty once the item is destroyed, which is how the test sees that it
    // was taken.
    Ref<game::PickableItem> Item(Vector3 at, int amount = 1) {
        GameObject* g = Make("Item");
        g->layer = 14;
        g->transform().SetPosition(at);
        auto* s = g->AddComponent<SphereCollider>();
        s->isTrigger = true;
        s->radius = 0.5f;
        auto* p = g->AddComponent<game::PickableItem>();
        p->amount = amount;
        return Ref<game::PickableItem>(p);
    }
    // Starts 3 units behind the item on z, facing a walk along +z. The stock is set before the
    // first step, so the inventory starts with it.
    game::CharacterInventory* Walker(game::CharacterTypes type, int stock) {
        game::CharacterMovement* m = Figure({0, 0, -3}, type);
        auto* inv = m->gameObject().AddComponent<game::CharacterInventory>();
        inv->initiaStock = stock;
        return inv;
    }
    /// The player by the keyboard, an enemy the way its AI steers.
    void WalkForward(game::CharacterInventory* who, double seconds) {
        // Both kinds of steering are fed whatever the figure's type, so one helper moves player
        // and enemy alike. The movement is set again before each step, and the axis override stays
        // on afterwards.
        auto* m = who->GetComponent<game::CharacterMovement>();
        input.SetAxisOverride("Vertical", 1);
        for (double t = 0; t < seconds; t += kDt) {
            m->SetMovement({0, 1});
            Step();
        }
    }
};

struct WalkCase {
    const char* name;
    game::CharacterTypes type;
    int stock;
    bool taken;
};

class WalkingOver : public Pickup, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkingOver, OnlyThePlayerWithRoomTakesIt) {
    Ref<game::PickableItem> item = Item({0, 1, 0}, 2);
    game::CharacterInventory* who = Walker(GetParam().type, GetParam().stock);
    // The taken cases also prove that 0.6 s is long enough to reach the item; without them, an
    // untouched item could just mean too short a walk.
    WalkForward(who, 0.6);
    EXPECT_EQ(!item, GetParam().taken);
    EXPECT_EQ(who->currentStock, GetParam().stock + (GetParam().taken ? 2 : 0));
}

// With an amount of 2, the cases straddle the limit of 30: 28 + 2 = 30 fits, while 29 + 2 = 31
// does not, and then nothing is taken, not even one. The names have no spaces because googletest
// allows only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(
    Pickups, WalkingOver,
    ::testing::Values(WalkCase{"Player", game::CharacterTypes::Player, 5, true},
                      WalkCase{"PlayerWithExactRoom", game::CharacterTypes::Player, 28, true},
                      WalkCase{"PlayerTooFull", game::CharacterTypes::Player, 29, false},
                      WalkCase{"Enemy", game::CharacterTypes::AI, 5, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace arena::test
