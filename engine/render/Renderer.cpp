/*
 * Draws a frame: it clears the window, draws the view of each camera that shows, and lays the
 * canvas over them. Within a view the sky comes first, then the flat renderers with a negative
 * sorting order, the meshes, and the remaining flats. The batcher, the passes and the last frame's
 * count of draw calls live in one shared state. DrawFrame and Capture run the same Draw; Capture
 * then reads the pixels back.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <tuple>

#include "engine/core/Guard.h"
#include "engine/core/Static.h"
#include "engine/draw/Batcher.h"
#include "engine/os/Window.h"
#include "engine/render/FlatRenderer.h"
#include "engine/render/LiveSet.h"
#include "engine/render/passes/MeshPass.h"
#include "engine/render/passes/SkyPass.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr Color kLetterbox = Color::Hex(0x05060F);
constexpr Color kGround = Color::Hex(0x0B1030);

struct State {
    Batcher batcher;
    SkyPass sky;
    MeshPass meshes;
    int drawCalls = 0;
};

Static<State> state;

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

template <class Draw>
void Batch(Draw draw) {
    const PixelRect viewport = Window::Viewport();
    state->batcher.Begin(viewport.width, viewport.height);
    draw(state->batcher);
    state->batcher.End();
}

std::vector<Ref<FlatRenderer>> FlatsInDrawingOrder(const Camera& camera, const Sight& sight) {
    std::vector<Ref<FlatRenderer>> flats = LiveSet<FlatRenderer>::All();
    const auto distance = [&](const Ref<FlatRenderer>& flat) {
        return camera.WorldToCanvas(flat->GetNode()->Position()).z;
    };
    // A flat is judged by its node's position alone, whatever its size.
    std::erase_if(flats, [&](const Ref<FlatRenderer>& flat) {
        return !HasLayer(camera.layers, flat->GetNode()->Layer()) || distance(flat) < camera.nearClip ||
               distance(flat) > camera.farClip || sight.IsOccluded({flat->GetNode()->Position()});
    });
    // Within a sorting order the farthest comes first, so that nearer ones blend over it. Flats at
    // (order, distance) (0, 5), (0, 9) and (-1, 2) are drawn as (-1, 2), (0, 9), (0, 5).
    std::ranges::stable_sort(
        flats, {}, [&](const Ref<FlatRenderer>& flat) { return std::tuple(flat->sortingOrder, -distance(flat)); });
    return flats;
}

void DrawFlats(std::span<const Ref<FlatRenderer>> flats, const Camera& camera) {
    if (flats.empty()) return;
    Batch([&](Batcher& batcher) {
        for (const Ref<FlatRenderer>& flat : flats) {
            Batcher::Scope scope(batcher);
            // Caught for each flat, so that one that throws is reported while the others are still
            // drawn and the batch is ended.
            try {
                flat->Draw(batcher, camera);
            } catch (...) {
                ReportCurrentException("Draw of " + flat->Description());
            }
        }
    });
}

void DrawView(const Camera& camera, bool multisample) {
    if (camera.clears && camera.sky) state->sky.Draw(*camera.sky);

    const Sight sight(camera);
    const std::vector<Ref<FlatRenderer>> flats = FlatsInDrawingOrder(camera, sight);
    // One split is enough because the list is sorted by sortingOrder before anything else.
    const auto firstOver = std::ranges::find_if(flats, [](const auto& flat) { return flat->sortingOrder >= 0; });
    DrawFlats({flats.begin(), firstOver}, camera);
    state->meshes.Draw(camera, sight, multisample);
    DrawFlats({firstOver, flats.end()}, camera);
}

// Those from the topmost one that clears, since it hides the rest.
std::vector<Ref<Camera>> CamerasThatShow() {
    std::vector<Ref<Camera>> cameras = Camera::All();
    const auto clearing =
        std::find_if(cameras.rbegin(), cameras.rend(), [](const auto& camera) { return camera->clears; });
    // The base of a reverse iterator lies one past its element, so the step back lands on the
    // clearing camera itself, which stays. Of A (clears), B (clears) and C, B and C remain; if
    // none clears, nothing is erased.
    if (clearing != cameras.rend()) cameras.erase(cameras.begin(), std::prev(clearing.base()));
    return cameras;
}

Color BackgroundOf(const std::vector<Ref<Camera>>& cameras) {
    // Given the list from CamerasThatShow, a first camera that does not clear means that none
    // does.
    if (cameras.empty() || !cameras[0]->clears) return kGround;
    return cameras[0]->sky ? cameras[0]->sky->edgeColor : cameras[0]->background;
}

void ClearWindow(const PixelRect& viewport, Color background) {
    if (Window::PixelSize() == glm::ivec2(viewport.width, viewport.height)) return Clear(background);
    Clear(kLetterbox);
    // glClear ignores the viewport but obeys the scissor, which keeps the background off the bars.
    // It is switched off again so that later drawing is not cut.
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    Clear(background);
    glDisable(GL_SCISSOR_TEST);
}

void Draw(bool multisample) {
    // Drops what was counted since the last frame, so that the count taken at the end is this
    // frame's own.
    gl::TakeDrawCallCount();
    const PixelRect viewport = Window::Viewport();
    const std::vector<Ref<Camera>> cameras = CamerasThatShow();
    ClearWindow(viewport, BackgroundOf(cameras));
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    for (const Ref<Camera>& camera : cameras) DrawView(*camera, multisample);
    state->meshes.ReleaseIdleTextures();
    Batch(Canvas::DrawAll);
    state->drawCalls = gl::TakeDrawCallCount();
}

}  // namespace

void Renderer::DrawFrame() {
    Window::EnsureOpen();
    // Without a graphics card multisampling doubles the work of a frame; there the seams alone soften the edges.
    Draw(!Window::IsSoftwareRendered());
}

Bitmap Renderer::Capture() {
    Window::EnsureOpen();
    Draw(true);
    const PixelRect viewport = Window::Viewport();
    Bitmap picture(viewport.width, viewport.height);
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels().data());
    // Blending leaves arbitrary alpha in the framebuffer; the picture is to be opaque.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    // OpenGL gives the bottom row first.
    picture.FlipVertically();
    return picture;
}

int Renderer::DrawCalls() {
    return state->drawCalls;
}

}  // namespace engine
