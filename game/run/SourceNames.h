#pragma once
// The names the player reads for what hurt them: the enemies and bosses by template, their shots
// and attacks, and the ground, traps and falls. A template without a name here reads as its
// template name, so a new enemy shows up in the recap before it is given one.

#include "game/characters/DamageSource.h"

#include <string>

namespace arena::game {

/// The Traditional Chinese name of an enemy, boss or tower template ("Enemy_Rusher": "突擊兵").
std::string FigureName(const std::string& templateName);
/// The name of a shot template or a figure's attack ("EnemyBullet": "子彈").
std::string AttackName(const std::string& templateName);
/// The recap's words for `source`: "突擊兵 · 爪擊" for an attack, "毒池" for poison.
std::string SourceLabel(const DamageSource& source);

}  // namespace arena::game
