/*
 * Turns presses on the buff panel into an effect on the player and a HUD countdown. The choice
 * buttons only record a mark; CheckBuffChoose reads the marks and calls the matching buff method.
 * CloseBuffPanel reads them again, so applying a buff leaves them set.
 */
#include "game/pickups/Buff_Function.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/Character.h"
#include "game/characters/RunLink.h"
#include "game/health/CharacterHeartHealth.h"
#include "game/hud/UIManager.h"
#include "game/pickups/BuffManager.h"

namespace arena::game {
namespace {

// Looked up again on each call, so no pointer is kept across a change of player; null without a
// player or without the component.
CharacterHeartHealth* PlayerHealth() {
    Character* player = RunLink::Current().Player();
    return player ? player->GetComponent<CharacterHeartHealth>() : nullptr;
}

}  // namespace

// Writing all three flags together is what keeps at most one mark set.
void Buff_Function::Mark(bool hell, bool attack, bool defense) {
    Hell = hell;
    Attack = attack;
    Defense = defense;
}

void Buff_Function::HellIsClick() {
    Mark(true, false, false);
}
void Buff_Function::AttackIsClick() {
    Mark(false, true, false);
}
void Buff_Function::DefenseIsClick() {
    Mark(false, false, true);
}

void Buff_Function::CheckBuffChoose() {
    if (Hell) HellBuff();
    if (Attack) AttackBuff();
    if (Defense) DefenseBuff();
    if (anyMarked()) AudioSource::PlayClipAtPoint(chooseSound, transform().position(), 0.8f);
}

// The effect and the countdown are independent: if the object behind one is absent, the other
// still happens.
void Buff_Function::HellBuff() {
    if (CharacterHeartHealth* health = PlayerHealth()) health->Hell();
    if (BuffManager* m = RunLink::Current().Buffs())
        m->OpenBuff(1, m->buffTime, m->Buff1, m->BuffIm1);
}

void Buff_Function::AttackBuff() {
    if (Character* player = RunLink::Current().Player()) player->AttackBuff();
    if (BuffManager* m = RunLink::Current().Buffs())
        m->OpenBuff(2, m->buffTime, m->Buff2, m->BuffIm2);
}

void Buff_Function::DefenseBuff() {
    if (CharacterHeartHealth* health = PlayerHealth()) health->DefenseBuff();
    if (BuffManager* m = RunLink::Current().Buffs())
        m->OpenBuff(3, m->buffTime, m->Buff3, m->BuffIm3);
}

void Buff_Function::CloseBuffPanel() {
    if (!anyMarked()) return;
    UIManager* hud = UIManager::uIManager.Get();
    // Pause is a toggle, so a call with the panel already hidden must stop here or it would flip
    // the run's pause once more.
    if (!hud || !hud->BuffInterface || !hud->BuffInterface->activeSelf()) return;
    hud->BuffInterface->SetActive(false);
    RunLink::Current().Pause();
}

}  // namespace arena::game
