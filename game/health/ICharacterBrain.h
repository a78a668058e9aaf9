#pragma once
// The brain of an AI figure as its health sees it: a component the health switches off while the
// figure cannot act (the spawn fade-in) and on again after. The brains live a room above the
// health (they fire weapons), so the health knows them by this interface; CharacterAI
// implements it.

namespace arena::game {

/// Marks a figure's brain; the health finds it on the figure and switches it as a component.
class ICharacterBrain {
public:
    virtual ~ICharacterBrain() = default;
};

}  // namespace arena::game
