/*
 * Chooses a target and eases its object toward it in LateUpdate. HasTarget settles who is
 * followed, with followsPlayer_ telling a target taken from the player from an explicit one, and
 * UpdateFollowTarget moves the object only once a target is settled.
 */
#include "game/ai/FollowTarget.h"

#include "game/characters/Character.h"
#include "game/characters/RunLink.h"

namespace arena::game {

void FollowTarget::LateUpdate() {
    if (HasTarget()) UpdateFollowTarget();
}

void FollowTarget::ChanageTarget(Character* character) {
    // Null clears the target, so the next HasTarget falls back to the living player.
    target = character ? Ref<Transform>(&character->transform()) : Ref<Transform>();
    followsPlayer_ = false;
}

bool FollowTarget::HasTarget() {
    Character* player = RunLink::Current().Player();
    const bool playerAlive = player && player->characterState != CharacterConditions::Dead;
    // A target taken from the player is let go when the player dies; an explicit one is kept.
    if (target && !(followsPlayer_ && !playerAlive)) return true;
    if (playerAlive) {
        target = Ref<Transform>(&player->transform());
        followsPlayer_ = true;
        return true;
    }
    target = nullptr;
    followsPlayer_ = false;
    return false;
}

void FollowTarget::UpdateFollowTarget() {
    if (!target) return;
    currentPosition = target->position() + offset;
    // At smoothSpeed 10, a frame of 0.02 s covers 0.2 of the remaining gap.
    transform().SetPosition(
        math::Lerp(transform().position(), currentPosition, smoothSpeed * Time::DeltaTime()));
}

}  // namespace arena::game
