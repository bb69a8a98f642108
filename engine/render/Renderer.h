#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

// Draws the scene as it is now: every camera's view, and the interface over them. With no window open it opens an
// offscreen one.
class Renderer {
public:
    // Window::Present shows it.
    static void DrawFrame();
    // Draws a frame and gives the canvas's part of it, at the window's resolution and always multisampled.
    static Bitmap Capture();

    // Of the last frame.
    static int DrawCalls();
};

}  // namespace engine
