#pragma once
// RenderTarget: an offscreen colour and depth framebuffer, multisampled where the GL driver
// does that cheaply, resolved and read back as 8-bit RGBA rows from the top, ready for a PNG.
// The window draws into one too and presents it, so its edges are smoothed the same way as a
// screenshot's.

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace arena::app {

class RenderTarget {
public:
    /// Samples per pixel on a GPU: smooth edges at a modest cost.
    static constexpr int kSamples = 4;
    /// Samples per pixel for a driver by its GL_RENDERER name: software rasterisers (Mesa's
    /// llvmpipe and softpipe, SwiftShader) shade every sample at several times the frame time,
    /// so they draw single-sampled.
    static int SamplesFor(std::string_view renderer);
    /// SamplesFor the current context's driver.
    static int SamplesForDriver();

    /// `samples` 1 draws straight into single-sampled buffers; needs a current GL context.
    RenderTarget(int width, int height, int samples = SamplesForDriver());
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void Bind() const;
    int width() const { return width_; }
    int height() const { return height_; }
    /// The pixels, top row first, 4 bytes each.
    std::vector<std::uint8_t> ReadPixels() const;
    int samples() const { return samples_; }
    /// Resolves the picture into the framebuffer `target` (the window's is 0), same size.
    void Present(GLuint target) const;
    /// Writes ReadPixels() as a PNG; false when the file cannot be written.
    bool WritePng(const std::string& file) const;

private:
    int width_, height_, samples_;
    /// What is drawn into; with multisampling its samples are resolved into `resolved_`.
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
    GLuint resolved_ = 0, resolvedColor_ = 0;
};

}  // namespace arena::app
