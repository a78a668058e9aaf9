/*
 * Builds the record of an attack and turns a hit's origin into a text key. Both names lose their
 * copy suffixes first, so hits from different copies of one template compare equal.
 */
#include "game/characters/DamageSource.h"

#include "engine/core/GameObject.h"

namespace arena::game {

std::string TemplateName(const std::string& objectName) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string name = objectName;
    // A loop, so that stacked suffixes all go: "Rusher(Clone)(Clone)" ends as "Rusher".
    while (name.size() >= kClone.size() && name.ends_with(kClone))
        name.resize(name.size() - kClone.size());
    return name;
}

DamageSource DamageSource::Attack(const GameObject& figure, const std::string& weapon) {
    return {Kind::Figure, TemplateName(figure.name), TemplateName(weapon)};
}

std::string DamageSource::Key() const {
    switch (kind) {
        case Kind::Figure: return dealer + "/" + weapon;
        case Kind::Ocean: return "ocean";
        case Kind::Poison: return "poison";
        case Kind::Trap: return "trap";
        case Kind::Fall: return "fall";
        case Kind::Explosion: return "explosion";
        case Kind::Unknown: break;
    }
    return "unknown";
}

}  // namespace arena::game
