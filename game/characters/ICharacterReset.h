#pragma once
// The part a component plays in bringing a figure back for a new life.

namespace arena::game {

/// Implemented by every component of a figure that has something to undo at resurrection.
class ICharacterReset {
public:
    virtual ~ICharacterReset() = default;
    virtual void ResetComponent() = 0;
};

}  // namespace arena::game
