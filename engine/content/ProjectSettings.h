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
};

struct InputButtonSettings {
    std::string name;
    std::string key, altKey;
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
};

class ProjectSettings {
public:
    std::array<std::string, 32> layerNames{};
    /// Bit j of entry i: layer i collides with layer j. Everything collides unless excluded.
    std::array<std::uint32_t, 32> collisionMatrix{};
    std::vector<std::string> tags{"Untagged"};
    std::vector<InputAxisSettings> axes;
    std::vector<InputButtonSettings> buttons;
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
