/*
 * Runs one countdown routine per buff icon, with its handle kept in a slot chosen by buff number.
 * SetBuff picks the icon and fill, and OpenBuff stops the slot's old routine before starting
 * BuffCd.
 */
#include "game/pickups/BuffManager.h"

namespace arena::game {

void BuffManager::Awake() {
    if (!Instance) Instance = Ref<BuffManager>(this);
}

RoutineHandle* BuffManager::Slot(int buffID) {
    switch (buffID) {
        case 1:
            return &A;
        case 2:
            return &B;
        case 3:
            return &C;
        default:
            return nullptr;
    }
}

void BuffManager::SetBuff(BuffType type) {
    switch (type) {
        case BuffType::Buff_1:
            OpenBuff(1, buffTime, Buff1, BuffIm1);
            break;
        case BuffType::Buff_2:
            OpenBuff(2, buffTime, Buff2, BuffIm2);
            break;
        case BuffType::Buff_3:
            OpenBuff(3, buffTime, Buff3, BuffIm3);
            break;
    }
}

void BuffManager::OpenBuff(int buffID, float time, Ref<GameObject> icon, Ref<Image> fill) {
    // Left running, the old countdown would hide the icon at its own end: a buff retaken after 20
    // of 30 seconds would lose its icon 10 seconds later.
    StopBuff(buffID);
    // A number without a slot gets a countdown that is never started.
    if (RoutineHandle* slot = Slot(buffID)) *slot = StartRoutine(BuffCd(time, icon, fill));
}

void BuffManager::StopBuff(int buffID) {
    if (RoutineHandle* slot = Slot(buffID); slot && *slot) StopRoutine(*slot);
}

void BuffManager::StopAll() {
    for (auto* icon : {&Buff1, &Buff2, &Buff3})
        if (*icon) (*icon)->SetActive(false);
}

Routine BuffManager::BuffCd(float time, Ref<GameObject> icon, Ref<Image> fill) {
    if (icon) {
        icon->transform().SetAsLastSibling();
        icon->SetActive(true);
    }
    for (float r = time; r > 0; r -= Time::DeltaTime()) {
        co_await NextFrame();
        // The fill grows as time runs out: 0 with 30 seconds left, 0.5 with 15.
        if (fill) fill->fillAmount = 1 - r / kFillSeconds;
    }
    if (icon) icon->SetActive(false);
}

}  // namespace arena::game
