/*
 * Brings up EGL without a window, makes a desktop GL 3.3 core context current on the calling
 * thread, and undoes both on destruction. The steps depend on one another: display, API binding,
 * context, then making it current. No surface is attached, so drawing needs a framebuffer object.
 */
#include "app/render/OffscreenContext.h"

namespace arena::app {
namespace {

EGLDisplay SurfacelessDisplay() {
    EGLDisplay d =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d == EGL_NO_DISPLAY) throw std::runtime_error("EGL: no surfaceless display");
    if (!eglInitialize(d, nullptr, nullptr)) throw std::runtime_error("EGL: cannot initialise");
    return d;
}

EGLConfig AnyConfig(EGLDisplay d) {
    // EGL_SURFACE_TYPE defaults to window configs, which do not suit a surfaceless display, so
    // pbuffer ones are requested.
    const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(d, attributes, &config, 1, &count);
    return count > 0 ? config : nullptr;
}

}  // namespace

OffscreenContext::OffscreenContext() {
    display_ = SurfacelessDisplay();
    // EGL binds OpenGL ES by default, and eglCreateContext makes a context for whichever API is
    // bound.
    if (!eglBindAPI(EGL_OPENGL_API)) throw std::runtime_error("EGL: no desktop OpenGL");
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    context_ = eglCreateContext(display_, AnyConfig(display_), EGL_NO_CONTEXT, attributes);
    if (context_ == EGL_NO_CONTEXT) throw std::runtime_error("EGL: no OpenGL 3.3 core context");
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
        throw std::runtime_error("EGL: cannot make the context current");
}

OffscreenContext::~OffscreenContext() {
    // Released first, because destroying a context that is still current is put off until it no
    // longer is.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

}  // namespace arena::app
