#pragma once
// CharacterFollowOysterAI: the oyster's brain. It follows like any contact enemy, but while idle
// it looks only as far as its spit reaches, on its weapon's spit layers, and snaps its shell to
// face what it finds: the oyster weapon bites and spits by itself at whatever is near.

#include "game/ai/CharacterFollowAgentAI.h"
#include "game/weapons/CharacterOysterWeapon.h"

namespace arena::game {

/// The follower brain with the oyster's short, snapping look-out.
class CharacterFollowOysterAI : public CharacterFollowAgentAI {
public:
    /// The oyster's bite-and-spit weapon; its spit reach and layers bound the idle look-out.
    Ref<CharacterOysterWeapon> weapon;
    /// The shell turned at once toward what the look-out finds.
    Ref<GameObject> model;

    template <class V>
    void Reflect(V& v) {
        CharacterFollowAgentAI::Reflect(v);
        v.Field("weapon", weapon);
        v.Field("model", model);
    }

    void Idle() override;
};

}  // namespace arena::game
