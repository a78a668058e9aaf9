/*
 * Draws into renderbuffers of its own and copies the picture out, either to another framebuffer or
 * to memory. With more than one sample a second, single-sampled colour buffer exists, because
 * multisampled pixels cannot be read directly: ReadPixels blits into it through Present and reads
 * from there. WritePng builds on ReadPixels. A GL context must be current for construction, use
 * and destruction.
 */
#include "app/render/RenderTarget.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace arena::app {

namespace {

GLuint Storage(GLenum format, int samples, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return buffer;
}

GLuint Framebuffer(GLuint color, GLuint depth) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    // The resolve framebuffer passes 0 here: its colour is all that is read back, so it goes
    // without depth.
    if (depth)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depth);
    return framebuffer;
}

}  // namespace

int RenderTarget::SamplesFor(std::string_view renderer) {
    for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
        if (renderer.find(software) != std::string_view::npos) return 1;
    return kSamples;
}

int RenderTarget::SamplesForDriver() {
    // glGetString gives null without a current context; the empty name then matches no software
    // renderer and yields kSamples.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return SamplesFor(name ? name : "");
}

RenderTarget::RenderTarget(int width, int height, int samples)
    : width_(width), height_(height), samples_(samples) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for 4 where the driver allows 2 gives 2, and 0 gives 1. The inner max keeps the upper
    // bound from falling below the lower, which std::clamp requires.
    samples_ = std::clamp(samples, 1, std::max(most, 1));
    color_ = Storage(GL_RGBA8, samples_, width, height);
    depth_ = Storage(GL_DEPTH24_STENCIL8, samples_, width, height);
    framebuffer_ = Framebuffer(color_, depth_);
    if (samples_ > 1) {
        resolvedColor_ = Storage(GL_RGBA8, 1, width, height);
        resolved_ = Framebuffer(resolvedColor_, 0);
    }
    // Creating the resolve framebuffer left that one bound, so the drawing one is bound again.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    if (resolved_) glDeleteFramebuffers(1, &resolved_);
    if (resolvedColor_) glDeleteRenderbuffers(1, &resolvedColor_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
    std::size_t row = std::size_t(width_) * 4;
    std::vector<std::uint8_t> pixels(row * std::size_t(height_)), flipped(pixels.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    if (resolved_) {
        Present(resolved_);
        // Present ends with framebuffer_ bound for reading too, so the read binding is switched
        // after it.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one; images start at the top.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&flipped[std::size_t(y) * row], &pixels[std::size_t(height_ - 1 - y) * row],
                    row);
    return flipped;
}

void RenderTarget::Present(GLuint target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // From a multisampled source this blit is the resolve, which needs source and destination
    // rectangles of equal size.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

bool RenderTarget::WritePng(const std::string& file) const {
    std::vector<std::uint8_t> pixels = ReadPixels();
    return stbi_write_png(file.c_str(), width_, height_, 4, pixels.data(), width_ * 4) != 0;
}

}  // namespace arena::app
