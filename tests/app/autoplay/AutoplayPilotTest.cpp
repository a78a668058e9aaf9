// The autoplay pilot on small levels built in code: it plays through the player's own inputs
// (the axes or the movement stick, the pointer and button or the attack stick, a click on the
// revival panel), so every check here looks at what the game made of those inputs.

#include "app/autoplay/AutoplayPilot.h"
#include "app/setup/Setup.h"
#include "engine/content/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/characters/AtkBtn.h"
#include "game/characters/CharacterDash.h"
#include "game/characters/CharacterInventory.h"
#include "game/characters/CharacterOrientation.h"
#include "game/hud/UIManager.h"
#include "game/pickups/Buff_Function.h"
#include "game/projectiles/Projectile.h"
#include "game/run/GUIManager.h"
#include "game/run/LevelManager.h"
#include "game/run/Revival.h"
#include "game/weapons/CharacterWeapon.h"
#include "game/weapons/pistol.h"
#include "support/MovementTestContext.h"

namespace arena::test {
namespace {

using game::AtkBtn;

/// How the player figure takes its walking input.
enum class Route { Axes, MovementStick };

// A small level with the pilot plugged in as an input source. A test builds it, adds enemies or
// widgets, runs frames and then reads where the figure went or what the pilot intends. Build is
// separate from SetUp so that a test can choose the route.
class PilotWorld : public MovementTestContext {
protected:
    game::LevelManager* level = nullptr;
    game::CharacterMovement* mover = nullptr;
    app::AutoplayPilot* pilot = nullptr;

    /// Ground, the level's camera, a level manager and a player figure at the origin.
    void Build(Route route = Route::Axes) {
        Ground({0, 0, 0}, {40, 1, 40});
        GameObject* c = Make("Main Camera");
        c->tag = "MainCamera";
        // From 16 up, a pitch of 55 degrees meets the ground about 11.2 units ahead, so the figure
        // at the origin starts near the middle of the view.
        c->transform().SetPositionAndRotation({0, 16, -11}, math::Euler({55, 0, 0}));
        c->AddComponent<Camera>();
        level = Make("Level")->AddComponent<game::LevelManager>();
        mover = Figure();
        level->playerCharacter = Ref<game::Character>(&CharacterOf(mover));
        if (route == Route::MovementStick) {
            mover->Phone = true;
            mover->variableJoystick = Stick();
        }
        // Added last, when the level and its player are in place. The input keeps the pilot; this
        // pointer is just a way to look at it.
        pilot = &input.AddSource<app::AutoplayPilot>(*world);
    }

    // An enemy with 10 health on layer 10, the layer the test bullets are aimed at. It gets no
    // movement component, so tests read its position once at the start and compare with it later.
    game::Character* Enemy(Vector3 at) {
        GameObject* g = Make("Enemy");
        g->layer = 10;
        g->transform().SetPosition(at);
        auto* c = g->AddComponent<game::Character>();
        c->characterType = game::CharacterTypes::AI;
        c->characterState = game::CharacterConditions::ControlledMovement;
        g->AddComponent<game::CharacterHealth>()->initialHealth = 10;
        g->AddComponent<CapsuleCollider>()->center = {0, 1, 0};
        return c;
    }

    /// Runs frames for `count` of the pilot's decisions.
    void Decisions(int count) { RunFor(count / app::AutoplayPilot::kDecisionsPerSecond); }
    Vector3 PlayerAt() const { return mover->transform().position(); }
    // Leaves height out, so a figure settling on the ground does not change the distance.
    static float FlatDistance(Vector3 a, Vector3 b) {
        return glm::length(Vector2{a.x - b.x, a.z - b.z});
    }
};

class Fleeing : public PilotWorld, public ::testing::WithParamInterface<Route> {};

TEST_P(Fleeing, WalksAwayFromAnEnemyCloseBy) {
    Build(GetParam());
    const Vector3 enemy = Enemy({2, 0, 0})->transform().position();
    RunFor(0.5);
    EXPECT_LT(PlayerAt().x, -1) << "the figure walked away from the enemy on its right";
    // The gap starts at 2, so the figure must cover more than 3 units in half a second.
    EXPECT_GT(FlatDistance(PlayerAt(), enemy), 5);
}

// At 12 units the enemy is neither close enough to flee from nor, like the one 30 units off in the
// next test, far enough to walk to.
TEST_P(Fleeing, StandsItsGroundWhenTheEnemyIsFar) {
    Build(GetParam());
    Enemy({12, 0, 0});
    RunFor(0.5);
    EXPECT_LT(FlatDistance(PlayerAt(), {0, 0, 0}), 0.05f);
}

TEST_F(PilotWorld, GoesAfterAnEnemyOutOfRange) {
    Build();
    Enemy({0, 0, 30});  // waiting where it came in, beyond the pilot's aim
    RunFor(1);
    EXPECT_GT(PlayerAt().z, 3) << "the pilot closed in instead of standing until the cap";
}

// Runs the fleeing tests once for each route, as the figure reads its walking from different
// places in the two.
INSTANTIATE_TEST_SUITE_P(Pilot, Fleeing, ::testing::Values(Route::Axes, Route::MovementStick),
                         [](const auto& info) {
                             // Gives the runs readable names in the report; the default would be
                             // the bare indices 0 and 1.
                             return info.param == Route::Axes ? "Axes" : "MovementStick";
                         });

/// Counts the frames in which the attack input reads held at its turn in the frame: after the
/// figure's aiming, before anything created later (a weapon made after it would see the same).
class AttackWatch : public Component {
public:
    int framesHeld = 0;
    // The bool adds 0 or 1, so a frame counts once however often the input changes within it.
    void Update() override { framesHeld += AtkBtn::IfShoot.get(); }
};

// Adds a model that turns towards the pointer, so tests can compare its forward direction with the
// line to an enemy.
class Shooting : public PilotWorld {
protected:
    GameObject* model = nullptr;

    void SetUp() override {
        // The flag is static and outlives the world, so a button left held by an earlier test
        // would otherwise count here.
        AtkBtn::IfShoot = false;
        Build();
        model = Make("Model", &mover->transform());
        auto* aim = mover->gameObject().AddComponent<game::CharacterOrientation>();
        aim->rotationModel = model;
        // The aiming ray sees just the ground, so walls do not disturb it unless a test widens the
        // mask.
        aim->layerMask = LayerMask::Of({kGroundLayer});
    }
    // The direction along the ground, at unit length. The vector must have some horizontal part,
    // or the division by its length gives no usable result.
    static Vector3 Flat(Vector3 v) { return glm::normalize(Vector3{v.x, 0, v.z}); }
};

TEST_F(Shooting, AimsAtTheNearestEnemyAndHoldsTheButton) {
    // The farther enemy, about 11.3 units off against 5.8, is made first, so a pilot that simply
    // took the first one would fail.
    Enemy({8, 0, 8});
    const Vector3 near = Enemy({-5, 0, 3})->transform().position();
    Decisions(2);
    EXPECT_TRUE(AtkBtn::IfShoot.get());
    // Stops the test here if there is no target, because the next line dereferences it.
    ASSERT_TRUE(pilot->intent().target);
    EXPECT_EQ(*pilot->intent().target, near);
    // 0.99 allows the model to be about 8 degrees off.
    EXPECT_GT(glm::dot(model->transform().forward(), Flat(near - PlayerAt())), 0.99f);
}

// Which of two enemies stands behind a wall, and whether the nearer one should still be the
// target.
struct CoverCase {
    const char* name;
    bool nearBehindCover, farBehindCover;
    bool aimsAtNear;
};

class Cover : public Shooting, public ::testing::WithParamInterface<CoverCase> {
protected:
    /// A wall, 2 high, across the line from the player to `enemy` half-way.
    void WallBefore(Vector3 enemy) {
        // The box is centred 1 unit up and 2 high, so it stands on the ground, and it is turned to
        // lay its 3-unit width across the line. For the enemy at (-4, 0, 2) the centre is (-2, 1,
        // 1). Half of the enemy's position is half-way just because the player starts at the
        // origin.
        GameObject* g = Make("Rock");
        g->layer = 12;
        g->transform().SetPositionAndRotation(enemy * 0.5f + Vector3{0, 1, 0},
                                              math::LookRotation(Flat(enemy)));
        g->AddComponent<BoxCollider>()->size = {3, 2, 0.5f};
    }
};

TEST_P(Cover, TheNearestEnemyInTheOpenIsAimedAt) {
    // About 4.5 and 7.8 units from the player.
    const Vector3 near{-4, 0, 2}, far{6, 0, 5};
    Enemy(near);
    Enemy(far);
    if (GetParam().nearBehindCover) WallBefore(near);
    if (GetParam().farBehindCover) WallBefore(far);
    Decisions(2);
    ASSERT_TRUE(pilot->intent().target);
    // An enemy in the open goes before a nearer one in cover. With both behind walls there is
    // nothing better to choose, and distance decides again.
    EXPECT_EQ(*pilot->intent().target, GetParam().aimsAtNear ? near : far);
}

INSTANTIATE_TEST_SUITE_P(Pilot, Cover,
                         ::testing::Values(CoverCase{"BothInTheOpen", false, false, true},
                                           CoverCase{"NearBehindCover", true, false, false},
                                           CoverCase{"BothBehindCover", true, true, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Shooting, AimsPastAWallUnderThePointer) {
    // The aiming ray stops at walls too: a wall just before the enemy's feet would turn the
    // figure a few degrees off towards the wall.
    mover->GetComponent<game::CharacterOrientation>()->layerMask =
        LayerMask::Of({kGroundLayer, 12});
    const Vector3 enemy = Enemy({-5, 0, 3})->transform().position();
    GameObject* wall = Make("Post");
    wall->layer = 12;
    // Half a unit in front of the enemy. The camera's line to the enemy's feet is still about 0.7
    // up where it meets the post's face, near (-4.8, 2.35), so a ray aimed there stops at the
    // post.
    wall->transform().SetPosition({-5, 1, 2.5f});
    wall->AddComponent<BoxCollider>()->size = {1, 2, 0.3f};
    Decisions(1);
    // Aiming at the point on the post would be nearly 5 degrees off. This bound allows about 2,
    // where the 0.99 of the other tests would let the error through.
    EXPECT_GT(glm::dot(model->transform().forward(), Flat(enemy - PlayerAt())), 0.9994f);
}

TEST_F(Shooting, PressesAgainWhenTheFiringWasResetUnderTheHeldButton) {
    Enemy({-5, 0, 3});
    Decisions(1);
    ASSERT_TRUE(AtkBtn::IfShoot.get());
    AtkBtn::IfShoot = false;  // what a new weapon's attack stick does when it is made
    // Enough decisions for a release and a new press, which cannot fall in the same one.
    Decisions(3);
    EXPECT_TRUE(AtkBtn::IfShoot.get()) << "the button was let go and pressed again";
}

TEST_F(Shooting, LetsGoWhenNoEnemyIsLeft) {
    game::Character* enemy = Enemy({-5, 0, 3});
    Decisions(1);
    ASSERT_TRUE(AtkBtn::IfShoot.get());
    // Takes the enemy out before the pilot decides again; the pointer must not be used after this.
    DestroyImmediate(&enemy->gameObject());
    Decisions(2);
    EXPECT_FALSE(AtkBtn::IfShoot.get());
    // Checks the pilot's own plan as well as the game's flag, so a flag cleared by something else
    // is not enough.
    EXPECT_FALSE(pilot->intent().firing);
}

TEST_F(Shooting, HoldsTheAttackStickTowardsTheEnemyWhenTheFigureCannotAimByPointer) {
    // Without pointer aiming, the attack stick is the way left to give a direction.
    mover->GetComponent<game::CharacterOrientation>()->SetEnabled(false);
    auto* stick = MakeWidget<VariableJoystick>("AtkBn_Right(Clone)", {300, 0}, {400, 400});
    RectTransform* bg = MakeRect("Background", {0, 0}, {100, 100}, &stick->gameObject());
    // The background lies over the stick, so it must let the press through to the widget below.
    bg->gameObject().AddComponent<Image>()->raycastTarget = false;
    stick->background = bg;
    stick->handle = MakeRect("Handle", {0, 0}, {40, 40}, &bg->gameObject());
    auto* button = stick->handle->gameObject().AddComponent<AtkBtn>();
    button->variableJoystick = stick;
    // No weapon is made in this test, so the button is put into the shared slot by hand.
    game::CharacterWeapon::_atkBtn = Ref<AtkBtn>(button);
    const Vector3 enemy = Enemy({-5, 0, 3})->transform().position();
    Decisions(3);
    EXPECT_TRUE(AtkBtn::IfShoot.get());
    const Vector2 d = stick->Direction();
    const Vector3 aim = Flat(enemy - PlayerAt());
    // The stick's x and y stand for the world's x and z.
    EXPECT_GT(glm::dot(glm::normalize(d), Vector2{aim.x, aim.z}), 0.99f);
}

TEST_F(Shooting, ShootsTheNearestEnemyDeadWithTheHeldWeapon) {
    // The muzzle turns with the model the pointer aims, as on the game's figures.
    GameObject* holder = Make(game::CharacterWeapon::kHolderName, &model->transform());
    CharacterOf(mover).weapon_position = holder;
    // The bullet and the gun are staged: their components are filled in first, and the gun is
    // awakened only when its prefab, muzzle and damage are set.
    GameObject* bullet = world->CreateStaged("Bullet");
    bullet->AddComponent<SphereCollider>()->isTrigger = true;
    bullet->AddComponent<Rigidbody>()->isKinematic = true;
    auto* projectile = bullet->AddComponent<game::Projectile>();
    projectile->speed = 20;
    projectile->targetLayerMask = LayerMask::Of({10});
    world->MakeTemplate(*bullet);
    GameObject* gun = world->CreateStaged("Pistol", &holder->transform());
    auto* weapon = gun->AddComponent<game::pistol>();
    weapon->bulletPrefab = bullet;
    weapon->firePosition = &world->CreateStaged("Muzzle", &gun->transform())->transform();
    // At 1 unit up, the muzzle is level with the centre of the enemy's capsule, so a level shot
    // meets it.
    weapon->firePosition->localPosition = {0, 1, 0.6f};
    weapon->BulletNoLimit = true;
    weapon->damage = 4;
    world->Awaken(*gun, &holder->transform());
    auto* far = Enemy({9, 0, 9})->GetComponent<game::CharacterHealth>();
    auto* near = Enemy({-5, 0, 3})->GetComponent<game::CharacterHealth>();
    const int farHealth = far->currentHealth;
    // Stops on the frame the near enemy runs out of health, so the far one is checked before the
    // pilot has time to turn to it. The 450 frames are a cap that keeps a failing run from going
    // on for ever.
    for (int frame = 0; frame < 450 && near->currentHealth > 0; ++frame) Step();
    EXPECT_LE(near->currentHealth, 0) << "the bullets went where the pilot aimed";
    EXPECT_EQ(far->currentHealth, farHealth) << "the farther enemy waits its turn";
    RunFor(1.5);
    EXPECT_LE(far->currentHealth, 0) << "then it is the nearest";
}

TEST_F(Shooting, AimsByThePointerWhenTheLevelAlsoHasAnAttackStick) {
    // A finger on the stick would also be the pointer, and turn the model towards the stick.
    auto* watch = mover->gameObject().AddComponent<AttackWatch>();
    auto* stick = MakeWidget<VariableJoystick>("AtkBn_Right(Clone)", {300, 0}, {400, 400});
    // Here the stick serves as its own background, with no separate image over it.
    stick->background = stick->GetComponent<RectTransform>();
    stick->handle = MakeRect("Handle", {0, 0}, {40, 40}, &stick->gameObject());
    auto* button = stick->handle->gameObject().AddComponent<AtkBtn>();
    button->variableJoystick = stick;
    game::CharacterWeapon::_atkBtn = Ref<AtkBtn>(button);
    const Vector3 enemy = Enemy({-5, 0, 3})->transform().position();
    Decisions(12);
    EXPECT_FALSE(stick->isPressed()) << "the figure aims by the pointer, not by the stick";
    // Counted over the frames rather than read once at the end, since the resting stick's button
    // may change the flag within a frame.
    EXPECT_GE(watch->framesHeld, 5) << "the button fires past the resting stick";
    EXPECT_GT(glm::dot(model->transform().forward(), Flat(enemy - PlayerAt())), 0.99f);
}

TEST_F(PilotWorld, WalksToAnItemAndTakesIt) {
    Build();
    auto* inventory = mover->gameObject().AddComponent<game::CharacterInventory>();
    GameObject* g = Make("Item");
    g->layer = 14;
    // Five units away along the ground, to be walked within 1.5 seconds.
    g->transform().SetPosition({4, 1, 3});
    auto* sphere = g->AddComponent<SphereCollider>();
    // A trigger, so the figure can walk into the item instead of being stopped by it.
    sphere->isTrigger = true;
    sphere->radius = 0.5f;
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<game::PickableItem> item(g->AddComponent<game::PickableItem>());
    RunFor(1.5);
    EXPECT_FALSE(item) << "the item was walked over and taken; the figure is at " << PlayerAt().x
                       << ", " << PlayerAt().z;
    EXPECT_EQ(inventory->currentStock, 1);
}

// Adds a revival panel with a working Continue button. Its Build hides the base one and calls it
// first, so the route still reaches the figure.
class Reviving : public PilotWorld {
protected:
    GameObject* panel = nullptr;
    GameObject* continueButton = nullptr;

    void Build(Route route) {
        PilotWorld::Build(route);
        auto* gui = Make("GUI")->AddComponent<game::GUIManager>();
        panel = &MakeWidget<Image>("Revival", {0, 0}, {1280, 720})->gameObject();
        auto* revival = panel->AddComponent<game::Revival>();
        auto* button = MakeWidget<Button>("Continue", {0, -150}, {240, 90}, panel);
        button->onClick.AddListener(revival, &game::Revival::Continue);
        continueButton = &button->gameObject();
        // Starts closed; a test opens it at the moment it wants the offer to appear.
        panel->SetActive(false);
        gui->RevivalScreen = panel;
    }
};

class RevivalOffer : public Reviving, public ::testing::WithParamInterface<Route> {};

// On the stick route the movement stick is still held when the panel opens, and the click has to
// get through all the same.
TEST_P(RevivalOffer, IsTakenByClickingContinue) {
    Build(GetParam());
    Enemy({2, 0, 0});  // keeps the movement stick held up to the death
    RunFor(0.1);
    panel->SetActive(true);  // what the player's first death does
    Decisions(5);
    EXPECT_FALSE(panel->activeSelf()) << "the offer was taken";
    // The game must also be running at normal speed again, not just have the panel gone.
    EXPECT_EQ(Time::TimeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pilot, RevivalOffer, ::testing::Values(Route::Axes, Route::MovementStick),
                         [](const auto& info) {
                             return info.param == Route::Axes ? "Axes" : "MovementStick";
                         });

TEST_F(Reviving, AContinueButtonUnderAnotherWidgetIsNotPressed) {
    Build(Route::Axes);
    // Made after the button under the same parent, so it lies on top, and at 300 by 120 it covers
    // the whole 240 by 90 button.
    MakeWidget<Image>("Cover", {0, -150}, {300, 120}, panel);
    panel->SetActive(true);
    // Three times what the test above allows for a click, so a panel still open is no matter of
    // waiting.
    Decisions(15);
    EXPECT_TRUE(panel->activeSelf()) << "the pilot clicks through the pointer, not behind it";
}

class BuffPanel : public PilotWorld {
protected:
    GameObject* panel = nullptr;
    game::Buff_Function* choice = nullptr;

    /// The panel as the level has it: three cards and a confirm button, bound by name.
    void Build() {
        PilotWorld::Build();
        auto* hud = Make("UI")->AddComponent<game::UIManager>();
        panel = &MakeWidget<Image>("BuffPanel", {0, 0}, {1280, 720})->gameObject();
        choice = panel->AddComponent<game::Buff_Function>();
        // The cards stand in a row 300 apart and are 200 wide, which leaves gaps of 100; the
        // confirm button sits 300 below them. A click therefore lands on one button at most.
        const std::pair<const char*, float> buttons[] = {{"HellIsClick", -300},
                                                         {"AttackIsClick", 0},
                                                         {"DefenseIsClick", 300},
                                                         {"CheckBuffChoose", 0}};
        for (auto [op, x] : buttons) {
            auto* b = MakeWidget<Button>(
                op, {x, std::string(op) == "CheckBuffChoose" ? -250.0f : 50.0f}, {200, 120}, panel);
            // The handler is looked up by name, the same names that WantedBuff returns. A failed
            // assertion here leaves Build but not the test that called it.
            ASSERT_TRUE(b->onClick.AddPersistentListener(
                *choice, *TypeOf<game::Buff_Function>().FindOp(op)));
            // The confirm button gets two handlers: the first takes the choice, this second one
            // closes the panel.
            if (std::string(op) == "CheckBuffChoose")
                b->onClick.AddPersistentListener(
                    *choice, *TypeOf<game::Buff_Function>().FindOp("CloseBuffPanel"));
        }
        hud->BuffInterface = panel;
        // Gives the new components one frame before a test opens the panel.
        Step();
    }
};

TEST_F(BuffPanel, MarksTheBuffItWantsThenConfirmsByClicking) {
    Build();
    panel->SetActive(true);
    Decisions(10);
    EXPECT_TRUE(choice->Attack) << "full health and no crowd: the attack buff";
    // One card marked and no other, so the pilot did not click its way along the row.
    EXPECT_FALSE(choice->Hell || choice->Defense);
    EXPECT_FALSE(panel->activeSelf()) << "confirmed, so the panel closed";
    EXPECT_TRUE(CharacterOf(mover).AB) << "the attack buff runs on the player";
}

struct WantCase {
    int health;
    std::size_t enemies;
    const char* op;
};

// The cases sit on the borders: health 4 still heals and 5 does not, six enemies are a crowd and
// five are not. With health 2 and ten enemies both rules apply, and healing goes first.
TEST(PilotBuffChoice, LowHealthHealsACrowdShieldsOtherwiseAttack) {
    for (WantCase c : {WantCase{2, 10, "HellIsClick"}, WantCase{4, 0, "HellIsClick"},
                       WantCase{5, 6, "DefenseIsClick"}, WantCase{8, 5, "AttackIsClick"}})
        EXPECT_STREQ(app::WantedBuff(c.health, c.enemies), c.op) << c.health << " " << c.enemies;
}

// The slot is the index of the offer to take, counted from 0, or -1 to keep the held weapon.
struct OfferCase {
    const char* held;
    std::array<std::string, 3> offers;
    int slot;
};

// Worth is attack + range in the shipped catalogue: 手槍 80, 衝鋒槍 90, 雙管槍 90, 左輪手槍 110,
// 拳套 65.
class PilotSwapChoice : public WorldTestContext {};

TEST_F(PilotSwapChoice, TakesTheOfferWorthMostIfItBeatsTheHeldWeaponElseKeepsIt) {
    // Worth comes from the real catalogue, so the shipped level is loaded before the pilot's
    // choice is asked for.
    app::SetupWorld(*world);
    SceneManager::LoadSceneNow("LevelScene_Phone");
    Step();
    // Offers worth 80, 90 and 90 give slot 1: of two equal offers the first wins. An offer equal
    // to the held weapon does not beat it, so three more of the same give -1. With nothing held
    // any known offer is better, and an empty or unknown name is passed over.
    for (const OfferCase& c : {OfferCase{"手槍", {"手槍", "衝鋒槍", "雙管槍"}, 1},
                               OfferCase{"手槍", {"手槍", "拳套", "雙管槍"}, 2},
                               OfferCase{"手槍", {"手槍", "手槍", "手槍"}, -1},
                               OfferCase{"左輪手槍", {"手槍", "衝鋒槍", "雙管槍"}, -1},
                               OfferCase{"", {"手槍", "拳套", ""}, 0},
                               OfferCase{"拳套", {"手槍", "不存在的槍", "拳套"}, 0}})
        EXPECT_EQ(app::WantedOffer(c.held, c.offers), c.slot) << "holding " << c.held;
}

// Gives the figure a dash and lets each test choose the size of the ground, since a dash of ten
// units needs room to land.
class Dashing : public PilotWorld {
protected:
    game::CharacterDash* dash = nullptr;
    bool dashed = false;

    void Build(Vector3 groundSize) {
        Ground({0, 0, 0}, groundSize);
        // The rest of PilotWorld's level, on this ground instead of its own.
        GameObject* c = Make("Main Camera");
        c->tag = "MainCamera";
        c->transform().SetPositionAndRotation({0, 16, -11}, math::Euler({55, 0, 0}));
        c->AddComponent<Camera>();
        level = Make("Level")->AddComponent<game::LevelManager>();
        mover = Figure();
        level->playerCharacter = Ref<game::Character>(&CharacterOf(mover));
        dash = mover->gameObject().AddComponent<game::CharacterDash>();
        pilot = &input.AddSource<app::AutoplayPilot>(*world);
    }
    // A dash is short, so it is looked for after every decision and remembered; a single look at
    // the end could miss it.
    void Watch(int decisions) {
        for (int i = 0; i < decisions; ++i) {
            Decisions(1);
            dashed = dashed || dash->_dashing;
        }
    }
};

TEST_F(Dashing, DashesAwayFromAnEnemyAboutToStrike) {
    // Leaves 20 units of ground on each side of the figure, twice the length of a dash.
    Build({40, 1, 40});
    const Vector3 enemy = Enemy({2, 0, 0})->transform().position();
    Watch(20);
    EXPECT_TRUE(dashed);
    EXPECT_GT(FlatDistance(PlayerAt(), enemy), 7) << "a third of a second of walking goes 3 units";
}

TEST_F(Dashing, DoesNotDashOffTheEdgeOfTheGround) {
    // Just 6 units to the nearest edge, and about 8.5 to a corner, so no dash of ten can land.
    Build({12, 1, 12});
    Enemy({2, 0, 0});
    Watch(20);
    EXPECT_FALSE(dashed) << "ten units in any way from here leave the ground";
    // Walking away from the enemy must not take the figure over the edge either.
    EXPECT_GT(PlayerAt().y, -1);
}

}  // namespace
}  // namespace arena::test
