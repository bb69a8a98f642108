/*
 * Opens one SDL window with an OpenGL ES context, visible or offscreen, and converts between
 * window points, pixels and canvas units. Opening runs StartVideo and then CreateWindow, which
 * fill the shared State; a failure on the way throws WindowError. Size queries made without a
 * window answer with the canvas size. Present ends a frame: it swaps and keeps the pace, or waits
 * for the GPU when offscreen.
 */
#include "engine/os/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <thread>

#include "engine/core/Static.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float kShareOfScreen = 0.92f;
constexpr glm::ivec2 kSmallest{180, 320};
constexpr int kUsualRefreshRate = 60;

struct State {
    ~State() { Close(); }

    // Works at any stage of opening and more than once, since each handle is cleared as it is
    // released. The order is the reverse of creation: context, window, video subsystem.
    void Close() {
        contextAlive.reset();
        if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
        if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
        if (std::exchange(hasVideo, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool hasVideo = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::shared_ptr<const void> contextAlive;
    bool isOffscreen = false;
    // Present sleeps until this time; it starts at the clock's epoch, so the first frame does not
    // wait.
    SteadyClock::time_point nextFrame;
};

Static<State> state;

[[noreturn]] void Fail(std::string_view what) {
    // SDL's error text is read before Close, whose own SDL calls could replace it.
    const std::string message = std::string(what) + " (" + SDL_GetError() + ")";
    state->Close();
    throw WindowError(message);
}

void StartVideo(bool offscreen) {
    state->Close();
    state->isOffscreen = offscreen;
    // Hints have to be set before the video subsystem starts. These leave SIGINT and SIGTERM to
    // the program, keep touches from doubling as mouse events, and let the click that focuses the
    // window count as a click.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // An earlier offscreen opening leaves an override that a plain SDL_SetHint could not replace.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Left to itself SDL falls back on an invisible driver, and the player would wait for a window for ever.
    if (offscreen) {
        // Override priority also beats an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        throw WindowError("There is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    // Set after success, so that Fail does not shut down a subsystem that never started.
    state->hasVideo = true;
}

void CreateWindow(const std::string& title, glm::ivec2 size, Uint32 flags) {
    // SDL uses these attributes while it creates the window and context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    constexpr std::string_view kNoGl = "OpenGL ES 3 is not available; install libgles2, libegl1 and libgl1-mesa-dri";
    state->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     flags | SDL_WINDOW_OPENGL);
    if (!state->window) Fail(kNoGl);
    state->context = SDL_GL_CreateContext(state->window);
    if (!state->context) Fail(kNoGl);
    state->contextAlive = std::make_shared<char>();
}

glm::ivec2 SizeThatFitsTheScreen() {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return Window::kCanvasSize / 2;
    // The tighter axis decides: a canvas of 1000 by 2000 on a usable 1920 by 1000 would get 0.46,
    // a window of 460 by 920.
    const glm::vec2 room = glm::vec2(screen.w, screen.h) * kShareOfScreen / glm::vec2(Window::kCanvasSize);
    return glm::max(kSmallest, glm::ivec2(glm::round(glm::vec2(Window::kCanvasSize) * std::min(room.x, room.y))));
}

// Some drivers ignore the swap interval; without this the game would spin at a full core.
void KeepToDisplayRate() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(state->window)), &mode);
    // A little fast, so that where the swap does wait, it alone sets the pace.
    const int rate = (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate) + 1;
    std::this_thread::sleep_until(state->nextFrame);
    const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    // A late frame restarts the count from now, so lost time is not made up in a burst. At 60 Hz
    // the rate is 61, or about 16.39 ms a frame.
    state->nextFrame = std::max(state->nextFrame + frame, SteadyClock::now());
}

}  // namespace

void Window::Open(const std::string& title) {
    StartVideo(false);
    CreateWindow(title, SizeThatFitsTheScreen(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(state->window, kSmallest.x, kSmallest.y);
    SDL_GL_SetSwapInterval(1);
}

void Window::OpenOffscreen(glm::ivec2 pixels) {
    StartVideo(true);
    CreateWindow("", pixels, SDL_WINDOW_HIDDEN);
}

void Window::EnsureOpen() {
    if (!IsOpen()) OpenOffscreen();
}

bool Window::IsOpen() {
    return state->context != nullptr;
}

void Window::SetIcon(const Bitmap& icon) {
    if (!IsOpen()) return;
    // The surface borrows the bitmap's pixels rather than copying them. SDL makes its own copy for
    // the icon, so the surface can be freed at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(state->window, surface);
    SDL_FreeSurface(surface);
}

glm::ivec2 Window::PixelSize() {
    glm::ivec2 size = kCanvasSize;
    if (IsOpen()) SDL_GL_GetDrawableSize(state->window, &size.x, &size.y);
    // At least 1 on each axis, so the scale derived from it cannot be zero when PointToCanvas
    // divides by it.
    return glm::max(size, 1);
}

PixelRect Window::Viewport() {
    const glm::ivec2 window = PixelSize();
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(kCanvasSize) * PixelsPerUnit())), 1);
    // Centres the canvas and leaves bars in the spare room: at 1200 pixels wide with a canvas 1000
    // wide, x is 100.
    return {(window.x - size.x) / 2, (window.y - size.y) / 2, size.x, size.y};
}

float Window::PixelsPerUnit() {
    const glm::vec2 scale = glm::vec2(PixelSize()) / glm::vec2(kCanvasSize);
    return std::min(scale.x, scale.y);
}

glm::vec2 Window::PointSize() {
    glm::ivec2 size = kCanvasSize;
    if (IsOpen()) SDL_GetWindowSize(state->window, &size.x, &size.y);
    return glm::max(size, 1);
}

glm::vec2 Window::PointToCanvas(glm::vec2 windowPoint) {
    // Points and pixels differ on dense displays, so the position passes through a share of the
    // window. Then y is flipped, since points count from the top and the canvas from the bottom.
    // Points on the bars land outside the canvas.
    const glm::vec2 share = windowPoint / PointSize();
    const glm::vec2 pixel = glm::vec2(share.x, 1.f - share.y) * glm::vec2(PixelSize());
    const PixelRect viewport = Viewport();
    return (pixel - glm::vec2(viewport.x, viewport.y)) / PixelsPerUnit();
}

void Window::Present() {
    if (!IsOpen()) return;
    if (state->isOffscreen) return glFinish();
    SDL_GL_SwapWindow(state->window);
    KeepToDisplayRate();
}

bool Window::IsSoftwareRendered() {
    const auto* name = IsOpen() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : nullptr;
    // These are Mesa's software renderers.
    return name && (std::string_view(name).starts_with("llvmpipe") || std::string_view(name).starts_with("softpipe"));
}

Lifetime Window::ContextLifetime() {
    return state->contextAlive;
}

}  // namespace engine
