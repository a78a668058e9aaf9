#pragma once
// The command line's weapon choice (`--weapon NAME`): the run starts with the catalogue weapon
// a player would have picked in the menu, through the same class-wide choice the menu sets.

#include <optional>
#include <string>

namespace arena::app {

/// Why `name` cannot be chosen (not a catalogue weapon, or one without a playable template),
/// with the names that can; nothing when it can. Sets up a world of its own to look.
std::optional<std::string> WeaponChoiceProblem(const std::string& name);

/// Arms the next run of the current world with the catalogue weapon `name`; an empty name
/// leaves the choice to the scene. Throws ContentError when the weapon cannot be found.
void ChooseWeapon(const std::string& name);

}  // namespace arena::app
