#pragma once
// ShadowMap: a depth texture the sun renders into, and the light's view-projection fitted
// around the part of the arena the camera looks at.

#include "engine/core/Math.h"

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

namespace arena::app {

class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Binds the depth target and clears it.
    void BeginPass();
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

    /// An orthographic light view of a `radius` sphere around `focus`, seen from `toLight`.
    static glm::mat4 LightViewProj(const Vector3& focus, const Vector3& toLight, float radius);

private:
    int size_;
    GLuint framebuffer_ = 0, texture_ = 0;
};

}  // namespace arena::app
