/*
 * Turns the rings every frame and alternates between waiting and sweeping: Update counts curTime
 * up to the pause length, then hands each frame to Sweep until that clears isShine.
 */
#include "game/health/Shield.h"

#include "engine/render/Renderer.h"

#include <glm/common.hpp>

namespace arena::game {

void Shield::Awake() {
    if (!ShieldBody) return;
    if (auto* r = ShieldBody->GetComponent<Renderer>()) shieldMat_ = r->material();
}

void Shield::Update() {
    const float turn = RotateSpeed * Time::DeltaTime();
    if (Ring1) Ring1->transform().Rotate({turn, 0, 0}, Space::Self);  // about its own right
    if (Ring2) Ring2->transform().Rotate({0, 0, turn}, Space::Self);  // about its own forward
    if (isShine) {
        Sweep();
        return;
    }
    curTime += Time::DeltaTime();
    if (curTime >= ShieldOutShineTimeSpace) isShine = true;
}

void Shield::Sweep() {
    offsetY = glm::mix(offsetY, -1.0f, kSweepStep);
    if (shieldMat_) shieldMat_->SetFloat("_ScanningOffsetY", offsetY);
    // The easing never quite reaches -1, so a gap under 0.01 ends the sweep.
    if (offsetY + 1 < 0.01f) {
        isShine = false;
        offsetY = 1;
        curTime = 0;
    }
}

}  // namespace arena::game
