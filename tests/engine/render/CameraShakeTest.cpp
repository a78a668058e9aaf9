// The camera shake: impulses add trauma and flash that fade on game time, the offset grows with
// trauma squared and is the same on every run, and nothing moves the camera's own transform.

#include "engine/render/CameraShake.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

class Shake : public WorldTestContext {
protected:
    GameObject* camera = Make("Main Camera");
    CameraShake* shake = camera->AddComponent<CameraShake>();
};

TEST_F(Shake, AnImpulseFadesOnGameTimeAndLeavesTheCameraWhereItIs) {
    CameraShake::Impulse(0.5f, 0.8f);
    EXPECT_FLOAT_EQ(shake->trauma, 0.5f);
    EXPECT_FLOAT_EQ(shake->flash, 0.8f);
    Step();
    EXPECT_GT(glm::length(shake->Offset()), 0);
    EXPECT_EQ(camera->transform().position(), Vector3(0)) << "drawing only";
    RunFor(0.1);
    EXPECT_NEAR(shake->flash, 0.8f - 0.4f, 0.02f);
    RunFor(0.3);
    EXPECT_EQ(shake->trauma, 0);
    EXPECT_EQ(shake->Offset(), Vector3(0));
    Time::SetTimeScale(0);
    CameraShake::Impulse(0.5f);
    RunFor(1);
    EXPECT_FLOAT_EQ(shake->trauma, 0.5f) << "a paused game holds its shake";
}

TEST_F(Shake, TraumaIsCappedAndTheOffsetGrowsWithItsSquare) {
    CameraShake::Impulse(0.4f);
    CameraShake::Impulse(0.9f);
    EXPECT_FLOAT_EQ(shake->trauma, 1);
    Step();
    EXPECT_LE(glm::length(shake->Offset()), shake->amplitude * 1.0001f);
    // Offsets at two traumas, same clock: a quarter of the trauma, a sixteenth of the reach.
    shake->trauma = 0.8f;
    const Vector3 big = shake->Offset();
    shake->trauma = 0.2f;
    EXPECT_NEAR(glm::length(shake->Offset()) * 16, glm::length(big), 1e-4f);
}

TEST_F(Shake, TheSameRunShakesTheSameWay) {
    auto Path = [](World& w, CameraShake& s) {
        std::vector<Vector3> out;
        s.AddTrauma(1);
        for (int i = 0; i < 30; ++i) {
            w.Frame(kDt);
            out.push_back(s.Offset());
        }
        return out;
    };
    const std::vector<Vector3> first = Path(*world, *shake);
    World again;
    auto* other = again.CreateGameObject("Main Camera")->AddComponent<CameraShake>();
    EXPECT_EQ(Path(again, *other), first);
}

}  // namespace
}  // namespace arena::test
