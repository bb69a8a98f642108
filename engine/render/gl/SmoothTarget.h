#pragma once

#include "engine/os/Window.h"
#include "engine/render/gl/Handle.h"

namespace engine::gl {

// A multisampled stand-in for the window, which smooths the edges of what is drawn between Begin and End.
class SmoothTarget {
public:
    void Begin(const PixelRect& viewport);
    // Copies the picture into the window's viewport, and binds the window again.
    void End();

private:
    void Allocate();

    PixelRect viewport_;
    Handle multisampled_{Kind::Framebuffer}, color_{Kind::Renderbuffer}, depth_{Kind::Renderbuffer};
    Handle resolved_{Kind::Framebuffer}, resolvedColor_{Kind::Renderbuffer};
};

}  // namespace engine::gl
