/*
 * Begin directs drawing to a multisampled framebuffer, and End averages its samples into a plain
 * texture, which it then blends over the window. Both calls rely on the viewport and area stored
 * by Begin, so they must come in pairs. The buffers are kept between frames and made again when
 * the context is new or the area no longer fits them.
 */
#include "engine/render/gl/SmoothTarget.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

// Every OpenGL ES 3 driver offers this many.
constexpr GLsizei kSamples = 4;
// The sheet is a little larger than asked, so that an area that wavers does not have it made anew in every frame.
constexpr int kSizeStep = 64;

// Makes the corners from the vertex number alone: 0 to 3 give (-1, -1), (1, -1), (-1, 1) and (1,
// 1), a strip that fills the viewport.
constexpr const char* kOverlayVertex = R"(
void main() {
    gl_Position = vec4(gl_VertexID % 2 * 2 - 1, gl_VertexID / 2 * 2 - 1, 0.0, 1.0);
})";
// gl_FragCoord counts from the window's corner, so taking away the area's corner gives the
// matching texel of the sheet, one to one and without filtering.
constexpr const char* kOverlayFragment = R"(
uniform sampler2D picture;
uniform vec2 corner;
out vec4 result;
void main() {
    result = texelFetch(picture, ivec2(gl_FragCoord.xy - corner), 0);
})";

}  // namespace

SmoothTarget::SmoothTarget() : overlay_(kOverlayVertex, kOverlayFragment) {}

void SmoothTarget::Begin(const PixelRect& viewport, const PixelRect& area) {
    viewport_ = viewport;
    area_ = area;
    const glm::ivec2 size(area.width, area.height);
    // Create stands first so that a new framebuffer is always given its storage, even if size_
    // still suits. A side of 100 becomes (100 / 64 + 1) * 64 = 128, and one of 128 becomes 192.
    if (multisampled_.Create() || !Suits(size)) Allocate((size / kSizeStep + 1) * kSizeStep);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.Id());
    // The negative offset puts the area's corner at the sheet's origin, while the full viewport
    // size keeps the scale of the projection.
    glViewport(-area.x, -area.y, viewport.width, viewport.height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SmoothTarget::End() {
    // Only the draw side changes. Begin left the multisampled framebuffer bound for reading too,
    // and the blit takes its samples from there.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.Id());
    glBlitFramebuffer(0, 0, area_.width, area_.height, 0, 0, area_.width, area_.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    const glm::ivec2 corner(viewport_.x + area_.x, viewport_.y + area_.y);
    glViewport(corner.x, corner.y, area_.width, area_.height);
    overlay_.Use();
    overlay_.Set("corner", glm::vec2(corner));
    glBindTexture(GL_TEXTURE_2D, picture_.Id());
    // The overlay reads no attributes, so an empty vertex array keeps it clear of those set up for
    // meshes.
    noVertices_.Create();
    glBindVertexArray(noVertices_.Id());
    glEnable(GL_BLEND);
    // The sheet's colours are already multiplied by alpha, so they are added as they are.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CountDrawCall();
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
}

// A sheet fits if neither side is too small or more than 128 pixels too large: a side of 192
// serves areas from 64 to 192. The upper limit lets a sheet shrink after a large area.
bool SmoothTarget::Suits(glm::ivec2 size) const {
    const glm::ivec2 spare = size_ - size;
    return std::min(spare.x, spare.y) >= 0 && std::max(spare.x, spare.y) <= 2 * kSizeStep;
}

void SmoothTarget::Allocate(glm::ivec2 size) {
    size_ = size;
    const auto attach = [&](Handle& buffer, GLenum attachment, GLenum format) {
        buffer.Create();
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.Id());
    attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);

    picture_.Create();
    glBindTexture(GL_TEXTURE_2D, picture_.Id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    resolved_.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.Id(), 0);
}

}  // namespace engine::gl
