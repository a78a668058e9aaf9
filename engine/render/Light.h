#pragma once

#include "engine/core/Core.h"

#include <array>

namespace arena {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

template <>
struct EnumNames<LightType> {
    static constexpr std::array<const char*, 3> names{"Directional", "Point", "Spot"};
};
template <>
struct EnumNames<LightShadows> {
    static constexpr std::array<const char*, 3> names{"None", "Hard", "Soft"};
};

/// A light source: directional (sun, along its object's forward), point or spot.
class Light : public Component {
public:
    /// Directional, Point or Spot.
    LightType lightType = LightType::Directional;
    /// Linear RGB colour; alpha is ignored.
    Color color{1, 1, 1, 1};
    /// Brightness multiplier, 0 and up (1 is the engine's standard light).
    float intensity = 1;
    /// Reach of point and spot lights, world units above 0.
    float range = 10;
    /// Full cone angle of a spot light, degrees in (0, 180).
    float spotAngle = 30;
    /// None, Hard or Soft.
    LightShadows shadows = LightShadows::None;

    template <class V>
    void Reflect(V& v) {
        v.Field("type", lightType);
        v.Field("color", color);
        v.Field("intensity", intensity).Range(0, 100);
        v.Field("range", range).Range(0.001, 100000);
        v.Field("spotAngle", spotAngle).Range(0.001, 179.999);
        v.Field("shadows", shadows);
    }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace arena
