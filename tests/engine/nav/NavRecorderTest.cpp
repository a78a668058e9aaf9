// The navigation's recording of its Detour requests: attaching takes the crowd and the carving
// as they stand, then each frame's requests follow in order, those made after a frame apart, and
// a detached recorder hears nothing more.

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavRecorder.h"
#include "engine/nav/Navigation.h"
#include "tests/support/PhysicsTestContext.h"

#include <algorithm>

namespace arena::test {
namespace {

using K = NavRequest::Kind;

// Checks what a recorder hears of a scene already under way. SetUp leaves a walking agent and a
// carved obstacle before a recorder is attached, so attaching has something to take into its start
// list. After that each Step adds a frame, and a test calls EndFrame itself to divide the requests
// made during that frame from those that come after it.
class NavRecording : public PhysicsTestContext {
protected:
    NavMeshAgent* walker = nullptr;
    NavMeshObstacle* stander = nullptr;
    NavRecorder recorder;

    // The world goes after the recorder: it must not hear the agents leave at the end.
    ~NavRecording() override { Navigation::Of(*world).SetRecorder(nullptr); }

    // The mesh is built before the agent and the obstacle exist. One step lets both join, and
    // three more set the walker on its way to a target.
    void SetUp() override {
        Box("Floor", {0, -0.5f, 0}, {24, 1, 24}, 11);
        Navigation::Of(*world).BuildFromScene();
        GameObject* a = Make("Walker");
        a->transform().SetPosition({-8, 0, 0});
        walker = a->AddComponent<NavMeshAgent>();
        GameObject* b = Make("Stander");
        b->transform().SetPosition({0, 0, 4});
        stander = b->AddComponent<NavMeshObstacle>();
        stander->center = {0, 1, 0};
        Step();
        walker->SetDestination({8, 0, 0});
        Step(3);
    }
    // Keeps only the kinds, in order, so that a whole list can be compared with the expected
    // sequence at once.
    static std::vector<K> Kinds(const std::vector<NavRequest>& rs) {
        std::vector<K> out;
        for (const NavRequest& r : rs) out.push_back(r.kind);
        return out;
    }
    static bool Has(const std::vector<NavRequest>& rs, K kind) {
        return std::any_of(rs.begin(), rs.end(),
                           [&](const NavRequest& r) { return r.kind == kind; });
    }
};

TEST_F(NavRecording, AttachingTakesTheCarvingThenTheCrowdAsTheyStand) {
    Navigation::Of(*world).SetRecorder(&recorder);
    // The order matters to anyone who plays the list back: the obstacle is cut into the mesh
    // before the agent is placed on it, and the target comes after the agent it belongs to.
    EXPECT_EQ(Kinds(recorder.start),
              (std::vector{K::AddCylinder, K::Rebuild, K::AddAgent, K::Target}));
    EXPECT_NEAR(recorder.start[0].at.z, 4, 1e-4f) << "the cylinder's bottom under the obstacle";
    EXPECT_NEAR(recorder.start[3].at.x, 8, 0.3f) << "the walker's target";
    EXPECT_GT(recorder.start[2].params.maxSpeed, 0);
    EXPECT_TRUE(recorder.frames.empty());
}

TEST_F(NavRecording, EachFrameRecordsItsRequestsAndWhatCameAfterItApart) {
    Navigation::Of(*world).SetRecorder(&recorder);
    Step();
    recorder.EndFrame();
    // The destination is checked against the mesh at once, which lands in the first frame's after
    // list. The crowd hears of it only in the next Step.
    walker->SetDestination({8, 0, -3});  // between frames, as a driver would
    stander->SetEnabled(false);
    Step();
    ASSERT_EQ(recorder.frames.size(), 2u);
    // A frame in which nothing changed holds just these two requests.
    EXPECT_EQ(Kinds(recorder.frames[0].during), (std::vector{K::Settings, K::Update}));
    EXPECT_TRUE(Has(recorder.frames[0].after, K::Sample)) << "the new destination's check";
    EXPECT_TRUE(Has(recorder.frames[0].after, K::RemoveObstacle));
    EXPECT_TRUE(Has(recorder.frames[0].after, K::Rebuild));
    const auto& second = recorder.frames[1].during;
    EXPECT_TRUE(Has(second, K::Target) || Has(second, K::Slide)) << "the new destination asked for";
    // The update closes the frame, so whatever was asked for during it is in place when the crowd
    // moves.
    EXPECT_EQ(second.back().kind, K::Update);
    Navigation::Of(*world).SetRecorder(nullptr);
    // With the recorder still attached, the leaving agent and the step would both have been
    // recorded.
    walker->SetEnabled(false);
    Step();
    EXPECT_EQ(recorder.frames.size(), 2u) << "a detached recorder hears nothing more";
}

TEST_F(NavRecording, AnAgentLeavingAndAnObstacleCarvingAnewAreNamedAsTheyWere) {
    Navigation::Of(*world).SetRecorder(&recorder);
    Step();
    recorder.EndFrame();
    // The third entry of the start list is AddAgent; its index is what the later removal has to
    // name.
    const int index = recorder.start[2].agent;
    // Switching the walker off takes effect at once, before the next frame, so its removal is
    // looked for in frame 0's after list. The obstacle's move is only noticed within the Step, so
    // its requests are in frame 1.
    walker->SetEnabled(false);
    stander->transform().SetPosition({3, 0, 4});  // moved past its threshold: carved anew
    Step();
    const auto& during = recorder.frames[1].during;
    auto removed = std::find_if(during.begin(), during.end(),
                                [](const NavRequest& r) { return r.kind == K::RemoveObstacle; });
    ASSERT_NE(removed, during.end());
    EXPECT_EQ(removed->obstacle, recorder.start[0].obstacle);
    auto added = std::find_if(during.begin(), during.end(),
                              [](const NavRequest& r) { return r.kind == K::AddCylinder; });
    ASSERT_NE(added, during.end());
    EXPECT_NE(added->obstacle, removed->obstacle) << "a new carving gets a new name";
    const auto& left = recorder.frames[0].after;
    // Besides checking the removal, this makes sure the list is not empty before back() is called.
    ASSERT_TRUE(Has(left, K::RemoveAgent));
    EXPECT_EQ(left.back().agent, index);
}

}  // namespace
}  // namespace arena::test
