#include "app/render/RenderTarget.h"

#include <stb/stb_image_write.h>

#include <cstring>

namespace arena::app {

RenderTarget::RenderTarget(int width, int height) : width_(width), height_(height) {
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
    std::size_t row = std::size_t(width_) * 4;
    std::vector<std::uint8_t> pixels(row * std::size_t(height_)), flipped(pixels.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's first row is the bottom one; images start at the top.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&flipped[std::size_t(y) * row], &pixels[std::size_t(height_ - 1 - y) * row],
                    row);
    return flipped;
}

bool RenderTarget::WritePng(const std::string& file) const {
    std::vector<std::uint8_t> pixels = ReadPixels();
    return stbi_write_png(file.c_str(), width_, height_, 4, pixels.data(), width_ * 4) != 0;
}

}  // namespace arena::app
