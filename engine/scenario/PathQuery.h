#pragma once
// Paths into a live world, for the scenario runner and the debug inspector:
//
//   GameManager.points                          field of the first live GameManager (its
//                                               class-wide instance first, if it has one)
//   /Canvas/Pause:Pause.buttonResume            field of a component at an object path
//   LevelManager.playerCharacter:CharacterHealth.currentHealth
//                                               ":Type" follows a reference to a component
//   LevelManager.playerCharacter.characterState a reference followed by a field of its target
//   GUIManager.RevivalScreen.active             active in hierarchy (also activeSelf, enabled,
//                                               name, tag, layer, position, eulerAngles)
//   LevelManager.enemyList.count, LevelManager.enemyList[0]:CharacterAI.AIState
//   PlayerStats.playerData.coins               a field of a value record (a struct that lists
//                                               its fields with Reflect)
//   /Hero:Animator.Parameter(Walking), ParticleSystem.IsPlaying
//                                               an operation's result: with arguments in
//                                               parentheses, or bare when it takes none
//   Time.timeScale, Time.time, Time.realtimeSinceStartup, Time.frameCount, Time.deltaTime
//   Scene.name, Mixer.BGMSound                  the clock, the scene, the audio mixer (dB)

#include "engine/core/Reflection.h"

#include <optional>
#include <string>

namespace arena {

class World;

/// A path that does not lead anywhere; the message says where it stops.
class PathError : public std::runtime_error {
public:
    explicit PathError(const std::string& what) : std::runtime_error(what) {}
};

class PathQuery {
public:
    explicit PathQuery(World& world) : world_(world) {}

    /// The value at `path` as JSON (objects as their paths); enumerations by name, or by
    /// number when `enumNumbers`.
    Json Get(const std::string& path, bool enumNumbers = false);
    /// Writes `value` at `path`.
    void Set(const std::string& path, const Json& value);
    /// Calls the operation the path ends in ("/A:Type.Op", "Type.ref:Type2.Op") with `args`.
    Json Call(const std::string& path, const Json& args);
    /// The object or component a path stands for (for references given as arguments).
    Object* Resolve(const std::string& path);

    /// A ReadContext that resolves references in the live world at once.
    ReadContext& LiveContext();

private:
    struct Cursor;
    Cursor Walk(const std::string& path, std::size_t end);
    Cursor Head(const std::string& path, std::size_t& i, std::size_t end);
    void Member(Cursor& c, const std::string& name, const std::string& path);
    void AsComponent(Cursor& c, const std::string& type, const std::string& path);
    void RecordField(Cursor& c, const std::string& name, const std::string& path);
    void CallMember(Cursor& c, const std::string& name, const Json& args, const std::string& path);
    static Json ParseArguments(const std::string& path, std::size_t& i, std::size_t end);
    Json Value(const Cursor& c, bool enumNumbers);

    World& world_;
    std::unique_ptr<ReadContext> live_;
};

}  // namespace arena
