#include "engine/render/gl/SmoothTarget.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

// Every OpenGL ES 3 driver offers this many.
constexpr GLsizei kSamples = 4;

}  // namespace

void SmoothTarget::Begin(const PixelRect& viewport) {
    const bool isResized = viewport.width != viewport_.width || viewport.height != viewport_.height;
    viewport_ = viewport;
    if (multisampled_.Create() || isResized) Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.Id());
    glViewport(0, 0, viewport.width, viewport.height);
}

void SmoothTarget::End() {
    const auto copy = [&](GLuint from, GLuint to, int x, int y) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, viewport_.width, viewport_.height, x, y, x + viewport_.width, y + viewport_.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    // Samples can only be resolved into the same format and place, which the window's are not.
    copy(multisampled_.Id(), resolved_.Id(), 0, 0);
    copy(resolved_.Id(), 0, viewport_.x, viewport_.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SmoothTarget::Allocate() {
    const auto attach = [&](Handle& buffer, GLenum attachment, GLenum format, GLsizei samples) {
        buffer.Create();
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, viewport_.width, viewport_.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.Id());
    attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
    attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
    resolved_.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_.Id());
    attach(resolvedColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
}

}  // namespace engine::gl
