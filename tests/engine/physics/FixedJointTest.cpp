// Fixed joints: the joined body is carried, and the two do not collide.

#include "engine/physics/FixedJoint.h"
#include "tests/support/PhysicsTestContext.h"

namespace arena::test {
namespace {

class FixedJointTest : public PhysicsTestContext, public ::testing::WithParamInterface<bool> {
protected:
    /// A kinematic carrier moved along x by MovePosition, and a rider joined to it 1 unit above,
    /// overlapping it (a joined pair must not push apart).
    void Build(bool riderDynamic, Vector3 offset = {0, 1, 0}) {
        carrier = Box("Carrier", {0, 0, 0}, {2, 2, 2});
        carrier->AddComponent<Rigidbody>()->isKinematic = true;
        carrier->AddComponent<KinematicMover>()->velocity = {3, 0, 0};
        carrier->AddComponent<ContactSpy>();
        rider = Ball("Rider", offset, 0.5f);
        auto* rb = rider->AddComponent<Rigidbody>();
        rb->isKinematic = !riderDynamic;
        rider->AddComponent<ContactSpy>();
        rider->AddComponent<FixedJoint>()->connectedBody = carrier->GetComponent<Rigidbody>();
    }
    GameObject* carrier = nullptr;
    GameObject* rider = nullptr;
};

TEST_P(FixedJointTest, TheJoinedBodyIsCarriedAtItsOffset) {
    Build(GetParam());
    RunFor(1.0);
    Vector3 c = carrier->transform().position();
    Vector3 r = rider->transform().position();
    EXPECT_NEAR(c.x, 3, 0.1f);
    // A dynamic rider is driven by the solver from the carrier's velocity and may run up to
    // one step of the carrier's motion (3 × 0.02) ahead; a kinematic one sits exactly.
    EXPECT_NEAR(r.x - c.x, 0, GetParam() ? 0.065f : 1e-5f);
    EXPECT_NEAR(r.y - c.y, 1, 0.02f) << "gravity does not pull it off";
    EXPECT_TRUE(Events("Collision").empty());
}

INSTANTIATE_TEST_SUITE_P(Riders, FixedJointTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Dynamic" : "Kinematic"; });

TEST_F(FixedJointTest, ARiderWhoseCarrierIsDestroyedStaysWhereItWas) {
    Build(false);
    RunFor(0.5);
    Vector3 at = rider->transform().position();
    world->DestroyImmediate(carrier);
    RunFor(0.5);
    EXPECT_EQ(rider->transform().position(), at);
}

TEST_F(FixedJointTest, SwitchingTheJointOffLetsADynamicRiderFall) {
    Build(true, {-3, 0, 0});
    RunFor(0.2);
    rider->GetComponent<FixedJoint>()->SetEnabled(false);
    float y = rider->transform().position().y;
    RunFor(0.5);
    EXPECT_LT(rider->transform().position().y, y - 0.5f);
}

}  // namespace
}  // namespace arena::test
