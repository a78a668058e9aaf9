#pragma once
// A weapon that hurts whoever touches its figure, as the health sees it: the health switches it
// off when the figure dies and on again at resurrection. Weapons live a room above the health, so
// the health knows it by this interface, which the contact weapon and the oyster's bite
// implement.

namespace arena::game {

/// Marks a figure's contact weapon; the health finds it on the figure and switches it.
class IContactWeapon {
public:
    virtual ~IContactWeapon() = default;
};

}  // namespace arena::game
