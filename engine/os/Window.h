#pragma once

#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"

namespace engine {

class Bitmap;

// There is no display, or no usable OpenGL ES 3. The message is one line fit for the player.
class WindowError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A rectangle of the framebuffer, from its bottom left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The one window and its OpenGL ES 3 context. The portrait canvas is fitted into it and letter-boxed.
class Window {
public:
    static constexpr glm::ivec2 kCanvasSize{720, 1280};

    // Opening; all three throw WindowError.
    static void Open(const std::string& title);  // resizable, sized at first to fit the screen
    static void OpenOffscreen(glm::ivec2 pixels = kCanvasSize);
    static void EnsureOpen();  // offscreen, unless something is open already
    static bool IsOpen();
    static void SetIcon(const Bitmap& icon);

    // Geometry. With nothing open it is that of the canvas itself.
    static glm::ivec2 PixelSize();
    static PixelRect Viewport();  // where the canvas is
    static float PixelsPerUnit();
    static glm::vec2 PointToCanvas(glm::vec2 windowPoint);  // from the pointer's coordinates, y downwards
    static glm::vec2 PointSize();                           // the window's size in those coordinates

    // Drawing.
    static void Present();              // shows the frame, at the display's rate
    static Lifetime ContextLifetime();  // ends with the context, and every GL object with it
    static bool IsSoftwareRendered();
};

}  // namespace engine
