#pragma once
// The event an upgrade zone raises when its key opens the upgrade screen: the figure to upgrade
// and the buyer, handed to listeners in the order they were added.

#include "engine/core/Event.h"

namespace arena::game {

class Character;
/// Listeners take (target, buyer).
using PassUpgradeEvent = Event<Character*, Character*>;

}  // namespace arena::game
