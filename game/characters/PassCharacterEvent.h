#pragma once
// The event that hands a figure to its listeners: the death event, most of all. Listeners are
// identified by (receiving object, operation) and are called synchronously in the order added.

#include "engine/core/Event.h"

namespace arena::game {

class Character;
using PassCharacterEvent = Event<Character*>;

}  // namespace arena::game
