#pragma once
// ProceduralPose: how an animated model is posed without skeletal clips. The game's models
// are assembled from primitives, so each Animator at or above a renderer poses its whole tree
// as one, the nearer inside the farther (a weapon swings in the hand of a figure that walks):
// walking bobs and sways, dashing leans into the run, dying topples over backwards and sinks,
// idling breathes; a weapon's punch, or an enemy's shot or bite, thrusts it forward and back,
// a smash swings it over and down; sprung spikes shoot up out of their plate, hold, and sink back
// (at rest they lie sunk, only their tips showing). Applied at draw time only: the scene's
// transforms (and so physics and game logic) never see it.

#include <glm/mat4x4.hpp>

namespace arena {
class Animator;
class Transform;
}  // namespace arena

namespace arena::app {

class ProceduralPose {
public:
    /// How far a punch thrusts the weapon forward at its height, world units; and how far a
    /// smash swings it over, degrees.
    static constexpr float kPunchReach = 0.45f, kSmashDegrees = 95;
    /// How far sprung spikes rise out of their plate, world units.
    static constexpr float kSpikeRise = 0.4f;

    /// The world-space matrix to put in front of the renderer's model matrix (identity when
    /// nothing animates it).
    static glm::mat4 Of(Transform& renderer);
    /// The pose of an animator's current state.
    static glm::mat4 OfAnimator(const Animator& animator);
};

}  // namespace arena::app
