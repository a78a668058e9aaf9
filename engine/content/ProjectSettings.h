#pragma once
// Project-wide settings from assets/project.json: layer names and which pairs collide, tags,
// input axes and buttons, the fixed physics step and the navigation mesh's agent.
//
// Layers 10, 11 and 12 are fixed by the code: enemies, ground, walls and obstacles.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace arena {

namespace layers {
inline constexpr int kEnemy = 10;
inline constexpr int kGround = 11;
inline constexpr int kWall = 12;
}  // namespace layers

/// A keyboard axis: two keys (and alternatives) mapped to [-1, 1].
struct InputAxisSettings {
    std::string name;
    std::string positive, negative, altPositive, altNegative;
    /// Units per second the smoothed value falls back to 0 and rises towards the raw value.
    float gravity = 3;
    float sensitivity = 3;
    /// Jump through zero when the direction flips instead of sliding through it.
    bool snap = true;

    template <class V>
    void Reflect(V& v) {
        v.Field("name", name);
        v.Field("positive", positive);
        v.Field("negative", negative);
        v.Field("altPositive", altPositive);
        v.Field("altNegative", altNegative);
        v.Field("gravity", gravity).Range(0, 1000);
        v.Field("sensitivity", sensitivity).Range(0, 1000);
        v.Field("snap", snap);
    }
};

struct InputButtonSettings {
    std::string name;
    std::string key, altKey;

    template <class V>
    void Reflect(V& v) {
        v.Field("name", name);
        v.Field("key", key);
        v.Field("altKey", altKey);
    }
};

struct NavigationSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    /// Highest ledge an agent steps onto, in world units.
    float agentClimb = 0.4f;
    /// Steepest walkable slope, in degrees.
    float agentMaxSlope = 45;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    /// Layers whose static colliders make up the walkable mesh and its obstacles.
    std::vector<std::string> layers{"Ground", "Wall"};

    /// Sizes in world units. The cells bound the mesh build's memory: a cell of 0.05 over the
    /// level's island is a few million cells, and anything finer is refused.
    template <class V>
    void Reflect(V& v) {
        v.Field("agentRadius", agentRadius).Range(0.05, 10);
        v.Field("agentHeight", agentHeight).Range(0.1, 20);
        v.Field("agentClimb", agentClimb).Range(0, 10);
        v.Field("agentMaxSlope", agentMaxSlope).Range(0, 90);
        v.Field("cellSize", cellSize).Range(0.05, 10);
        v.Field("cellHeight", cellHeight).Range(0.02, 10);
        v.Field("layers", layers);
    }
};

class ProjectSettings {
public:
    std::array<std::string, 32> layerNames{};
    /// Bit j of entry i: layer i collides with layer j. Everything collides unless excluded.
    std::array<std::uint32_t, 32> collisionMatrix{};
    std::vector<std::string> tags{"Untagged"};
    std::vector<InputAxisSettings> axes;
    std::vector<InputButtonSettings> buttons;
    /// Seconds of game time per physics step, 0.001 to 0.1.
    float fixedTimestep = 0.02f;
    NavigationSettings navigation;

    ProjectSettings();

    /// The index of a layer name, or -1.
    int LayerIndex(const std::string& name) const;
    /// A mask of the named layers; unknown names are skipped.
    std::uint32_t Mask(const std::vector<std::string>& names) const;
    bool Collides(int a, int b) const { return (collisionMatrix[a & 31] >> (b & 31)) & 1u; }
    bool HasTag(const std::string& tag) const;
    const InputAxisSettings* FindAxis(const std::string& name) const;

    /// Reads a settings file; problems are a ContentError naming the file and field.
    static ProjectSettings Load(const std::filesystem::path& file);
    /// The settings in force: loaded from the asset folder on first use.
    static const ProjectSettings& Current();
    static void SetCurrent(ProjectSettings settings);
};

}  // namespace arena
