#pragma once
// BuffManager: the HUD's countdown icons of the three buffs. Taking a buff again restarts its
// icon from full, in step with the effect; resurrection hides the icons while their counts run
// on to their ends.

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "game/pickups/BuffType.h"

namespace arena::game {

/// Countdown icons of buffs 1 (heal), 2 (attack) and 3 (defense).
class BuffManager : public Component {
public:
    /// The icon fill is computed against this many seconds, the buffs' own length.
    static constexpr float kFillSeconds = 30;

    /// The scene's buff manager; the first one created wins.
    static inline ClassWide<Ref<BuffManager>> Instance;

    /// HUD icons of buffs 1, 2 and 3.
    Ref<GameObject> Buff1, Buff2, Buff3;
    /// Game seconds an icon counts down; 30, the buffs' own length.
    float buffTime = 30;
    /// The running countdowns of buffs 1, 2 and 3.
    RoutineHandle A, B, C;
    /// Fill images of the three icons, 0 to 1.
    Ref<Image> BuffIm1, BuffIm2, BuffIm3;

    template <class V>
    void Reflect(V& v) {
        v.Field("Buff1", Buff1);
        v.Field("Buff2", Buff2);
        v.Field("Buff3", Buff3);
        v.Field("buffTime", buffTime).Range(0.001, 3600);
        v.Field("BuffIm1", BuffIm1);
        v.Field("BuffIm2", BuffIm2);
        v.Field("BuffIm3", BuffIm3);
        v.Op("SetBuff", &BuffManager::SetBuff);
        v.Op("StopBuff", &BuffManager::StopBuff);
        v.Op("StopAll", &BuffManager::StopAll);
    }

    void Awake() override;
    void SetBuff(BuffType type);
    /// Restarts the countdown of buff `buffID` (1 to 3; other numbers start nothing).
    void OpenBuff(int buffID, float time, Ref<GameObject> icon, Ref<Image> fill);
    /// Stops the countdown of buff `buffID`; its icon stays as it is.
    void StopBuff(int buffID);
    /// Hides the three icons; their countdowns run on.
    void StopAll();
    Routine BuffCd(float time, Ref<GameObject> icon, Ref<Image> fill);

private:
    /// The handle slot of buff `buffID`, or null.
    RoutineHandle* Slot(int buffID);
};

}  // namespace arena::game
