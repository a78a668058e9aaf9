/*
 * Owns a square depth texture and the framebuffer that renders into it, and computes the matrix
 * that places the scene in it. BeginPass leaves its framebuffer and viewport bound, so the caller
 * has to set its own again before drawing the picture.
 */
#include "app/render/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace arena::app {

ShadowMap::ShadowMap(int size) : size_(size) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    // Compared in the sampler and filtered: each tap blends the four texels around it, so a
    // few taps give a soft edge instead of a dithered staircase.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so colour drawing and reading are switched off to keep the
    // framebuffer complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::BeginPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

// Expects `toLight` at unit length. With radius 10 the eye stands 20 from the focus, so the sphere
// lies 10 to 30 deep, inside the 0.1 to 40 range.
glm::mat4 ShadowMap::LightViewProj(const Vector3& focus, const Vector3& toLight, float radius) {
    // lookAt breaks down when up is parallel to the view direction, so a nearly vertical light
    // takes z.
    Vector3 up = std::abs(toLight.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    glm::mat4 view = glm::lookAt(focus + toLight * radius * 2.0f, focus, up);
    return glm::ortho(-radius, radius, -radius, radius, 0.1f, radius * 4.0f) * view;
}

}  // namespace arena::app
