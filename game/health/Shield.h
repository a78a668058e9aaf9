#pragma once
// Shield: the bubble shown while the defense buff is on. Two rings turn about their own axes,
// and every couple of seconds a bright band sweeps down the bubble. The sweep eases a fixed
// fraction of the way each frame, so its length follows the frame rate (263 frames).

#include "engine/core/Core.h"
#include "engine/render/Material.h"

#include <memory>

namespace arena::game {

/// The defense shield's turning rings and shine sweep.
class Shield : public Component {
public:
    /// Fraction of the remaining way the sweep moves each frame.
    static constexpr float kSweepStep = 0.02f;

    /// The bubble mesh; its own material instance carries the sweep.
    Ref<GameObject> ShieldBody;
    /// Two decorative rings.
    Ref<GameObject> Ring1, Ring2;
    /// Ring rotation, degrees per second.
    float RotateSpeed = 10;
    /// Game seconds between two sweeps, 0 and up.
    float ShieldOutShineTimeSpace = 2;
    /// Game seconds since the last sweep ended.
    float curTime = 0;
    /// A sweep is running.
    bool isShine = false;
    /// Sweep position, from 1 (top) down to -1 (bottom).
    float offsetY = 1;

    template <class V>
    void Reflect(V& v) {
        v.Field("ShieldBody", ShieldBody);
        v.Field("Ring1", Ring1);
        v.Field("Ring2", Ring2);
        v.Field("RotateSpeed", RotateSpeed).Range(-100000, 100000);
        v.Field("ShieldOutShineTimeSpace", ShieldOutShineTimeSpace).Range(0, 3600);
        v.State("curTime", curTime);
        v.State("isShine", isShine);
        v.State("offsetY", offsetY);
    }

    void Awake() override;
    void Update() override;

    /// The bubble's own material instance, or null without a renderer.
    Material* shieldMat() const { return shieldMat_.get(); }

private:
    void Sweep();

    std::shared_ptr<Material> shieldMat_;
};

}  // namespace arena::game
