/*
 * Checks a weapon name against the catalogue and arms a run with it. WeaponChoiceProblem looks in
 * a temporary world and returns a message, while ChooseWeapon works on the templates at hand and
 * throws. The choice itself is the static ModelPartChange::RealWeapon.
 */
#include "app/setup/WeaponChoice.h"

#include "app/setup/Setup.h"
#include "engine/content/ContentError.h"
#include "engine/core/World.h"
#include "game/record/ModelPartChange.h"
#include "game/weapons/WeaponTemplates.h"

#include <fmt/format.h>

namespace arena::app {
namespace {

std::string Playable(const std::vector<game::WeaponTemplates::Entry>& catalogue) {
    std::string names;
    for (const auto& e : catalogue)
        if (e.weapon) names += (names.empty() ? "" : ", ") + e.name;
    return names;
}

}  // namespace

std::optional<std::string> WeaponChoiceProblem(const std::string& name) {
    // Declared before the catalogue so that it outlives the entries and their weapon pointers.
    World world;
    SetupWorld(world);
    std::vector<game::WeaponTemplates::Entry> catalogue;
    try {
        catalogue = game::WeaponTemplates::Catalogue();
    } catch (const ContentError& e) {
        return std::string(e.what());
    }
    // A listed name with a null weapon gets its own message; only a name that matches no entry
    // reaches the last return.
    for (const auto& e : catalogue)
        if (e.name == name)
            return e.weapon ? std::nullopt
                            : std::optional(fmt::format(
                                  "the weapon \"{}\" has no playable template yet; playable: {}",
                                  name, Playable(catalogue)));
    return fmt::format("\"{}\" is not a weapon of the catalogue; playable: {}", name,
                       Playable(catalogue));
}

void ChooseWeapon(const std::string& name) {
    // Leaves RealWeapon as it stands rather than clearing it.
    if (name.empty()) return;
    GameObject* weapon = game::WeaponTemplates::Find(name);
    if (!weapon) throw ContentError(fmt::format("no playable weapon \"{}\"", name));
    game::ModelPartChange::RealWeapon = weapon;
}

}  // namespace arena::app
