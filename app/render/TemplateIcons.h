#pragma once
// TemplateIcons: a picture of every weapon drawn from its own template, for the shop, the bag and
// the HUD. A weapon template is a template file whose root carries a WeaponImage: that sprite
// name ("Weapon_Bazooka") is the picture's name. Each template's meshes are drawn alone, from
// three quarters above its side, framed to fit, into a cell of one atlas with a clear background.
// Needs a current GL context and the world whose templates to use.

#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace arena::app {

class SceneRenderer;

/// The weapon pictures as one RGBA atlas.
struct IconAtlas {
    int width = 0, height = 0;
    /// Rows from the top, 4 bytes per pixel.
    std::vector<std::uint8_t> rgba;
    /// Each picture's cell, as texture coordinates (u0, v0, u1, v1).
    std::map<std::string, Vector4> cells;
};

class TemplateIcons {
public:
    /// Pixels per side of a picture.
    static constexpr int kSize = 128;
    /// Pictures per atlas row.
    static constexpr int kColumns = 8;

    /// Draws every weapon template of the game's data files.
    static IconAtlas Render(SceneRenderer& renderer);
    /// The weapon templates by picture name ("Weapon_Bazooka" → "Bazooka"), from the template
    /// files alone (nothing is loaded).
    static std::map<std::string, std::string> WeaponTemplates();
};

}  // namespace arena::app
