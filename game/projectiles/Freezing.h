#pragma once
// What the ice projectiles do to a figure they freeze. A freeze is a routine on the frozen
// figure's own Character, so it outlives the shot that started it. It ends by handing back the
// condition the figure had before, and only while the figure is still Frozen: one that died or
// was put in another condition meanwhile keeps that condition.

#include "game/characters/Character.h"

namespace arena::game {

class ModelMaterialHandler;

/// Whether a freezing bullet takes hold: a figure acting freely (the player in
/// ControlledMovement; an enemy or tower, which always acts in Normal, in Normal).
bool CanFreeze(const Character& figure);

/// The condition a freeze hands back for `before`. A dash cannot outlast the freeze (its end is
/// skipped while the figure is Frozen), so a frozen dash hands back ControlledMovement.
CharacterConditions AfterFreeze(CharacterConditions before);

/// Ends a freeze: `before` back, while the figure is still Frozen.
void Thaw(Character& figure, CharacterConditions before);

/// The icy look of a frozen figure: a pale blue coat over every part and its model's emission
/// on, in `color` (no model: nothing).
void Glow(ModelMaterialHandler* model, Color color);
/// Takes the icy look off again: each part's own colour and emission back.
void Unglow(ModelMaterialHandler* model);

}  // namespace arena::game
