#pragma once
// Buff_Function: the buff panel's buttons. A choice button marks one buff and clears the other
// two marks; the confirm button applies the marked buff to the run's player and starts its HUD
// countdown, then closes the panel and lets the run go on. The mark stays for the next panel.
//
// The panel closes only once a buff has been applied: confirming before any choice was ever made
// applies nothing and leaves the panel open, so a stray click never throws a pickup away.

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"

#include <memory>

namespace arena::game {

/// Marks and applies the heal, attack or defense buff; closes the buff panel.
class Buff_Function : public Component {
public:
    /// The heal over time is marked.
    bool Hell = false;
    /// The attack buff is marked.
    bool Attack = false;
    /// The defense shield is marked.
    bool Defense = false;
    /// Played when a buff is applied; optional.
    std::shared_ptr<AudioClip> chooseSound;

    template <class V>
    void Reflect(V& v) {
        v.State("Hell", Hell);
        v.State("Attack", Attack);
        v.State("Defense", Defense);
        v.Field("chooseSound", chooseSound);
        v.Op("HellIsClick", &Buff_Function::HellIsClick);
        v.Op("AttackIsClick", &Buff_Function::AttackIsClick);
        v.Op("DefenseIsClick", &Buff_Function::DefenseIsClick);
        v.Op("CheckBuffChoose", &Buff_Function::CheckBuffChoose);
        v.Op("HellBuff", &Buff_Function::HellBuff);
        v.Op("AttackBuff", &Buff_Function::AttackBuff);
        v.Op("DefenseBuff", &Buff_Function::DefenseBuff);
        v.Op("CloseBuffPanel", &Buff_Function::CloseBuffPanel);
    }

    void HellIsClick();
    void AttackIsClick();
    void DefenseIsClick();
    /// Applies the marked buff (heal, then attack, then defense; at most one is marked).
    void CheckBuffChoose();
    void HellBuff();
    void AttackBuff();
    void DefenseBuff();
    /// Hides the buff panel and resumes the run, once a buff is marked.
    void CloseBuffPanel();

    bool anyMarked() const { return Hell || Attack || Defense; }

private:
    void Mark(bool hell, bool attack, bool defense);
};

}  // namespace arena::game
