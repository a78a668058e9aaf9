#pragma once
// OffscreenContext: an OpenGL 3.3 core context with no window and no display, through EGL's
// surfaceless platform (Mesa). Screenshots, CI and the renderer benchmarks draw through it
// into a RenderTarget.

#include <epoxy/egl.h>

#include <stdexcept>

namespace arena::app {

class OffscreenContext {
public:
    /// Throws std::runtime_error when no surfaceless GL 3.3 core context can be made.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace arena::app
