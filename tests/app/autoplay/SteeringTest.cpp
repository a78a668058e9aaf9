// Where the pilot walks: away from enemies close by and off the paths of enemy shots, never over
// the edge or into water, to items worth taking, home when it has strayed; standing otherwise.

#include "app/autoplay/Steering.h"
#include "support/WorldTestContext.h"

#include <functional>

namespace arena::test {
namespace {

using app::Footing;
using app::PilotView;
using app::ShotSighting;
using app::Steering;

// The ground functions stand in for the real probe, with the same from and to parameters. They
// judge the destination alone, so a case depends on no physics scene.
Footing AllSolid(Vector3, Vector3) {
    return Footing::Solid;
}
/// The level ends at x = 1.
Footing EdgeEast(Vector3, Vector3 to) {
    return to.x > 1 ? Footing::Edge : Footing::Solid;
}
/// Water from x = 1 on.
Footing WaterEast(Vector3, Vector3 to) {
    return to.x > 1 ? Footing::Hazard : Footing::Solid;
}
/// A pool around the middle, 1 unit each way.
Footing PoolInTheMiddle(Vector3, Vector3 to) {
    // The player stands at the origin, inside this pool, so standing still is itself a step into a
    // hazard.
    return std::abs(to.x) < 1 && std::abs(to.z) < 1 ? Footing::Hazard : Footing::Solid;
}
/// Beach, which slows the player, from x = 1 on.
Footing BeachEast(Vector3, Vector3 to) {
    return to.x > 1 ? Footing::Slow : Footing::Solid;
}
/// A wall along x = 1.
Footing WallEast(Vector3, Vector3 to) {
    return to.x > 1 ? Footing::Blocked : Footing::Solid;
}

// The comparison is exact: standing must be a true zero, not a very short step.
bool Stands(Vector2 c) {
    return c == Vector2{0};
}
// A walking choice has length 1 in every direction, diagonals included; the tolerance only absorbs
// rounding.
bool Walks(Vector2 c) {
    return std::abs(glm::length(c) - 1) < 1e-4f;
}
/// Walks within 30 degrees of `dir`.
std::function<bool(Vector2)> Towards(Vector2 dir) {
    // The cosine of 30 degrees is 0.866, so the limit of 0.86 lets a direction exactly 30 degrees
    // off pass despite rounding. The direction is captured by value because the function outlives
    // this call inside the case table.
    return [dir](Vector2 c) { return Walks(c) && glm::dot(c, glm::normalize(dir)) > 0.86f; };
}
/// Walks, and a step ahead is no farther east than x = 1.
bool WalksButNotEastOfOne(Vector2 c) {
    // A choice is only a direction. Multiplied by kLookAhead it becomes the place judged, since
    // the player is at the origin.
    return Walks(c) && c.x * Steering::kLookAhead <= 1 + 1e-4f;
}
// Unlike the check above, this one also accepts standing still, which is a fair answer to an item
// across the water.
bool StaysWestOfOne(Vector2 c) {
    return c.x * Steering::kLookAhead <= 1 + 1e-4f;
}
/// A step ahead lies out of the path of a shot flying east along z = 0.3.
bool OutOfTheShotsPath(Vector2 c) {
    // The y of a choice is the world's z, so this measures the sideways distance from the shot's
    // line at z = 0.3.
    return Walks(c) && std::abs(c.y * Steering::kLookAhead - 0.3f) >= Steering::kShotRadius;
}

// Cases fill this in by position, so a new field belongs at the end with a default, as quarry and
// reach do; otherwise the existing rows shift.
struct SteerCase {
    const char* name;
    std::vector<Vector3> enemies;
    std::vector<ShotSighting> shots;
    std::vector<Vector3> items;
    std::optional<Vector3> home;
    Footing (*ground)(Vector3, Vector3);
    std::function<bool(Vector2)> expected;
    // An enemy to be approached, given apart from the enemies that are feared. A case may name the
    // same enemy in both, and then distance and reach decide which wins.
    std::optional<Vector3> quarry = std::nullopt;
    /// How far the held weapon's shots carry; 0 for none.
    float reach = 0;
};

class Steer : public ::testing::TestWithParam<SteerCase> {};

// Each case gets a new Steering, so no item given up or goal kept from an earlier decision can
// sway the choice.
TEST_P(Steer, ChoosesTheCheapestPlace) {
    const SteerCase& c = GetParam();
    PilotView view;
    view.enemies = c.enemies;
    view.shots = c.shots;
    // The items carry an empty reference and a position only; what depends on the object itself is
    // tested with SteeringItems below.
    for (const Vector3& at : c.items) view.items.push_back({{}, at});
    view.home = c.home;
    view.quarry = c.quarry;
    view.reach = c.reach;
    Steering steering;
    const Vector2 choice = steering.Choose(view, c.ground);
    EXPECT_TRUE(c.expected(choice)) << "chose (" << choice.x << ", " << choice.y << ")";
}

// It starts 6 to the west and passes 0.3 from the player at the origin, close enough that standing
// still is not accepted.
const ShotSighting kShotFromTheWest{{-6, 1, 0.3f}, {10, 0, 0}};

// Many rows are pairs that differ in one thing. The item at x = 5 is fetched alone but left when
// an enemy stands 3 beyond it; home draws the player from 12 away but not from 5; the beach is
// crossed for an item but not in flight. With a reach of 2.5 fear starts at 1.25, so an enemy at 4
// is approached and one at 1.5 is stood by, while a reach of 30 makes the enemy at 4 one to flee.
INSTANTIATE_TEST_SUITE_P(
    Steering, Steer,
    ::testing::Values(
        SteerCase{"AloneItStands", {}, {}, {}, {}, AllSolid, Stands},
        SteerCase{"ADistantEnemyIsShotNotFled", {{12, 0, 0}}, {}, {}, {}, AllSolid, Stands},
        SteerCase{"AnEnemyCloseByIsFled", {{2, 0, 0}}, {}, {}, {}, AllSolid, Towards({-1, 0})},
        SteerCase{"SurroundedOnThreeSidesItTakesTheOpenOne",
                  {{2, 0, 0}, {-2, 0, 0}, {0, 0, -2}},
                  {},
                  {},
                  {},
                  AllSolid,
                  Towards({0, 1})},
        SteerCase{"AShotOnCourseIsSidestepped",
                  {},
                  {kShotFromTheWest},
                  {},
                  {},
                  AllSolid,
                  OutOfTheShotsPath},
        SteerCase{
            "AShotPassingWideIsIgnored", {}, {{{-6, 1, 4}, {10, 0, 0}}}, {}, {}, AllSolid, Stands},
        SteerCase{"ASafeItemIsFetched", {}, {}, {{5, 1, 0}}, {}, AllSolid, Towards({1, 0})},
        SteerCase{"AGuardedItemIsLeft", {{8, 0, 0}}, {}, {{5, 1, 0}}, {}, AllSolid, Stands},
        SteerCase{"AnItemOutOfReachIsNotSought", {}, {}, {{20, 1, 0}}, {}, AllSolid, Stands},
        SteerCase{"TheEdgeIsNoEscape", {{-2, 0, 0}}, {}, {}, {}, EdgeEast, WalksButNotEastOfOne},
        SteerCase{
            "SlowGroundIsNoEscape", {{-2, 0, 0}}, {}, {}, {}, BeachEast, WalksButNotEastOfOne},
        SteerCase{"SlowGroundIsCrossedForAnItemInPeace",
                  {},
                  {},
                  {{5, 1, 0}},
                  {},
                  BeachEast,
                  Towards({1, 0})},
        SteerCase{"AWallIsNoEscape", {{-2, 0, 0}}, {}, {}, {}, WallEast, WalksButNotEastOfOne},
        SteerCase{"WaterUnderfootIsLeft", {}, {}, {}, {}, PoolInTheMiddle, Walks},
        SteerCase{
            "WaterIsNotWadedIntoForAnItem", {}, {}, {{5, 1, 0}}, {}, WaterEast, StaysWestOfOne},
        SteerCase{"StrayedFarItDriftsHome", {}, {}, {}, {{12, 0, 0}}, AllSolid, Towards({1, 0})},
        SteerCase{"NearHomeItStays", {}, {}, {}, {{5, 0, 0}}, AllSolid, Stands},
        SteerCase{"AHiddenEnemyIsWalkedTowards",
                  {},
                  {},
                  {},
                  {},
                  AllSolid,
                  Towards({0, 1}),
                  Vector3{0, 0, 12}},
        SteerCase{"AHiddenEnemyComesBeforeHome",
                  {},
                  {},
                  {},
                  {{12, 0, 0}},
                  AllSolid,
                  Towards({0, 1}),
                  Vector3{0, 0, 12}},
        SteerCase{"AHiddenEnemyCloseByIsStillFled",
                  {{0, 0, 2}},
                  {},
                  {},
                  {},
                  AllSolid,
                  Towards({0, -1}),
                  Vector3{0, 0, 2}},
        SteerCase{
            "AnItemComesBeforeHome", {}, {}, {{0, 1, 5}}, {{12, 0, 0}}, AllSolid, Towards({0, 1})},
        // A fist reaches 2.5: the enemy it is taken to is only feared within half of that.
        SteerCase{"WithAFistTheEnemyIsWalkedUpTo",
                  {{0, 0, 4}},
                  {},
                  {},
                  {},
                  AllSolid,
                  Towards({0, 1}),
                  Vector3{0, 0, 4},
                  2.5f},
        SteerCase{"WithAGunTheSameEnemyIsKeptOff",
                  {{0, 0, 4}},
                  {},
                  {},
                  {},
                  AllSolid,
                  Towards({0, -1}),
                  Vector3{0, 0, 4},
                  30},
        SteerCase{"WithAFistAnEnemyAtArmsLengthIsStoodBy",
                  {{0, 0, 1.5f}},
                  {},
                  {},
                  {},
                  AllSolid,
                  Stands,
                  std::nullopt,
                  2.5f}),
    [](const auto& info) { return info.param.name; });

// These tests need real objects behind the references, because Steering remembers between
// decisions which item it has given up.
class SteeringItems : public WorldTestContext {
protected:
    Ref<GameObject> Item(Vector3 at) {
        GameObject* g = Make("Item");
        g->transform().SetPosition(at);
        g->AddComponent<game::PickableItem>();
        return Ref<GameObject>(g);
    }
};

// The first item is only 0.5 away across the ground, its height of 1 aside, so the player counts
// as standing on it. One decision is enough to drop it and turn to the item 6 away.
TEST_F(SteeringItems, AnItemStoodOnThatStaysIsGivenUpForTheNext) {
    Ref<GameObject> full = Item({0.5f, 1, 0});
    Ref<GameObject> next = Item({0, 1, 6});
    PilotView view;
    view.items = {{full, full->transform().position()}, {next, next->transform().position()}};
    Steering steering;
    steering.Choose(view, AllSolid);
    EXPECT_EQ(steering.goal(), next->transform().position())
        << "the item underfoot could not be taken, so the next one is sought";
}

// The view never changes, so the distance to the item stays at 5 and only the count of decisions
// can end the attempt.
TEST_F(SteeringItems, AnItemThatCannotBeReachedIsGivenUpInTime) {
    Ref<GameObject> item = Item({5, 1, 0});
    PilotView view;
    view.items = {{item, item->transform().position()}};
    Steering steering;
    // With the bound included this makes kItemPatience + 1 decisions, the last ones at which the
    // goal is still held. The next call crosses the limit, so changing the comparison on either
    // side shows up here.
    for (int decision = 0; decision <= Steering::kItemPatience; ++decision)
        steering.Choose(view, AllSolid);  // the player never gets any closer
    EXPECT_TRUE(steering.goal());
    steering.Choose(view, AllSolid);
    EXPECT_FALSE(steering.goal()) << "the pilot stops trying for it";
}

// Giving up belongs to one object, not to items in general: after the first is given up and
// destroyed, a new object must become the goal in the very next decision.
TEST_F(SteeringItems, AnItemTakenAndDroppedAgainIsSoughtAfresh) {
    Ref<GameObject> first = Item({0.5f, 1, 0});
    PilotView view;
    view.items = {{first, first->transform().position()}};
    Steering steering;
    steering.Choose(view, AllSolid);
    // The object goes at once, with no frame run in between, and the view is then refilled so that
    // it lists only the new item.
    DestroyImmediate(first.Get());
    Ref<GameObject> dropped = Item({3, 1, 0});
    view.items = {{dropped, dropped->transform().position()}};
    steering.Choose(view, AllSolid);
    EXPECT_EQ(steering.goal(), dropped->transform().position());
}

}  // namespace
}  // namespace arena::test
