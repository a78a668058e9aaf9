/*
 * Keeps one process-wide pointer to the run link in use. It starts at a link that answers empty,
 * so Current has an object to return before anything is plugged in.
 */
#include "game/characters/RunLink.h"

#include "game/characters/Character.h"

namespace arena::game {
namespace {

class NoRun final : public RunLink {
public:
    Character* Player() const override { return nullptr; }
    PlayerHUD* HUD() const override { return nullptr; }
    GameObject* Handgun() const override { return nullptr; }
    float Clock() const override { return 0; }
    void Pause() const override {}
    BuffManager* Buffs() const override { return nullptr; }
    void SetUpgradeScreen(bool) const override {}
};

const NoRun noRun;
const RunLink* plugged = &noRun;

}  // namespace

const RunLink& RunLink::Current() {
    return *plugged;
}

// Stores only the address, so the link must outlive every later use of Current; a second call
// replaces the first.
void RunLink::Plug(const RunLink& run) {
    plugged = &run;
}

bool RunLink::IsPlayer(const GameObject& object) {
    const Character* player = Current().Player();
    return player && &player->gameObject() == &object;
}

}  // namespace arena::game
