#pragma once

#include "engine/os/Window.h"
#include "engine/render/gl/Handle.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {

// A clear, multisampled sheet with a depth buffer, which smooths the edges of what is drawn between Begin and End.
// It covers only the part of the viewport that needs it.
class SmoothTarget {
public:
    SmoothTarget();

    // The area counts from the viewport's corner. Draw with premultiplied alpha.
    void Begin(const PixelRect& viewport, const PixelRect& area);
    // Lays the sheet over the window, which is bound again.
    void End();

private:
    bool Suits(glm::ivec2 size) const;
    void Allocate(glm::ivec2 size);

    PixelRect viewport_, area_;
    glm::ivec2 size_{0};
    Handle multisampled_{Kind::Framebuffer}, color_{Kind::Renderbuffer}, depth_{Kind::Renderbuffer};
    Handle resolved_{Kind::Framebuffer}, picture_{Kind::Texture};
    Handle noVertices_{Kind::VertexArray};
    Program overlay_;
};

}  // namespace engine::gl
