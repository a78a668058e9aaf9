#pragma once
// DamageSource: what a hit came from, carried with the damage into the figure's health so that
// the run can say what hurt the player. A figure's attack names the figure's template and the
// shot or weapon it used; the ground, a trap and a fall name only their kind.

#include <string>

namespace arena {
class GameObject;
}

namespace arena::game {

/// The origin of one hit: its kind and, for a figure's attack, who dealt it and with what.
struct DamageSource {
    enum class Kind { Unknown, Figure, Ocean, Poison, Trap, Fall, Explosion };

    Kind kind = Kind::Unknown;
    /// Template name of the figure that dealt the hit ("Enemy_Rusher"); empty for the rest.
    std::string dealer;
    /// Template name of the shot, or the name of the attack ("EnemyBullet", "Bite").
    std::string weapon;

    /// An attack of `figure` with `weapon` (a template name; a copy's "(Clone)" is dropped).
    static DamageSource Attack(const GameObject& figure, const std::string& weapon);
    static DamageSource Of(Kind kind) { return {kind, {}, {}}; }

    /// A stable ASCII key: "Enemy_Rusher/ClawSwipe" for an attack, else the kind ("ocean").
    std::string Key() const;
    bool operator==(const DamageSource&) const = default;
};

/// A copy's object name without the "(Clone)" the copies add: its template's name.
std::string TemplateName(const std::string& objectName);

}  // namespace arena::game
