#include "platform/backends/desktop/egl_offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

namespace hv {
namespace {

// Every context of the process shares the one surfaceless display, and terminating it would
// end the others' contexts with it: the last one closed terminates it.
int g_open_contexts = 0;

}  // namespace

EglOffscreenContext::~EglOffscreenContext() {
  if (!context_) return;
  auto display = static_cast<EGLDisplay>(display_);
  MakeCurrent();
  DeleteFramebuffer();
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display, static_cast<EGLContext>(context_));
  if (--g_open_contexts == 0) eglTerminate(display);
}

bool EglOffscreenContext::MakeCurrent() {
  if (!context_) return false;
  auto context = static_cast<EGLContext>(context_);
  if (eglGetCurrentContext() == context) return true;
  return eglMakeCurrent(static_cast<EGLDisplay>(display_), EGL_NO_SURFACE, EGL_NO_SURFACE,
                        context) == EGL_TRUE;
}

void EglOffscreenContext::DeleteFramebuffer() {
  // Zero marks an object that was not made, so this also works on a first Open.
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteTextures(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
}

bool EglOffscreenContext::Open(int width, int height, std::string& error) {
  if (!context_) {
    auto get_platform_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!get_platform_display) {
      error = "EGL has no platform displays (EGL_EXT_platform_base)";
      return false;
    }
    EGLDisplay display =
        get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
      error = "EGL's surfaceless platform cannot be opened (is libegl-mesa0 installed?)";
      return false;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
      if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
      if (g_open_contexts == 0) eglTerminate(display);
      error = "no OpenGL ES 2 context without a surface can be made";
      return false;
    }
    display_ = display;
    context_ = context;
    ++g_open_contexts;
  } else if (!MakeCurrent()) {
    // Another context (a second renderer's) may have been current since: GL names are only
    // meaningful in their own context.
    error = "the OpenGL ES context cannot be made current again";
    return false;
  }
  if (framebuffer_ && width == width_ && height == height_) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
  }
  DeleteFramebuffer();
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    DeleteFramebuffer();
    error = "an offscreen framebuffer of " + std::to_string(width) + "x" + std::to_string(height) +
            " cannot be made";
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace hv
