#pragma once
// RenderTarget: an offscreen colour and depth framebuffer, read back as 8-bit RGBA rows from
// the top, ready for a PNG.

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace arena::app {

class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void Bind() const;
    int width() const { return width_; }
    int height() const { return height_; }
    /// The pixels, top row first, 4 bytes each.
    std::vector<std::uint8_t> ReadPixels() const;
    /// Writes ReadPixels() as a PNG; false when the file cannot be written.
    bool WritePng(const std::string& file) const;

private:
    int width_, height_;
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace arena::app
