#include "game/health/HealingEffect.h"

#include "engine/audio/AudioSource.h"

#include "game/characters/Character.h"
#include "game/characters/RunLink.h"
#include "game/health/CharacterHealth.h"

namespace arena::game {

void HealingEffect::OnTriggerEnter(Collider& other) {
    // The level's player, whichever figure template it came from (not one template's name).
    if (used_ || !RunLink::IsPlayer(other.gameObject())) return;
    if (auto* health = RunLink::Current().Player()->GetComponent<CharacterHealth>())
        health->HealthRecovery(1);
    AudioSource::PlayClipAtPoint(healSound, transform().position());
    used_ = true;
    Destroy(&gameObject());
}

}  // namespace arena::game
