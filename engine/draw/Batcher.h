#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/draw/BoxStyle.h"
#include "engine/draw/Sprite.h"
#include "engine/text/TextStyle.h"

namespace engine {

class TextLayout;

// Draws everything flat, in canvas units (720 x 1280, y up), later things over earlier ones, in few draw calls.
// No GL is touched before the first Begin().
//
//     Batcher::Scope scope(batcher);    // what is set below ends with the scope
//     batcher.SetTransform(node->WorldMatrix());
//     batcher.Clip(rect);
//     batcher.DrawBox(rect, {.fill = card, .radius = 24});
class Batcher {
public:
    static constexpr Vec2 kCanvasSize{720, 1280};

    // Puts the transform, clip, tint and modes back as they were when it was made.
    class Scope {
    public:
        explicit Scope(Batcher& batcher);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Batcher& batcher_;
    };

    Batcher();
    ~Batcher();

    // Starts a frame on the bound framebuffer, whose viewport is the canvas and has this size in pixels.
    void Begin(int pixelWidth, int pixelHeight);
    // Sends what was drawn to GL.
    void End();
    // Of the last frame.
    int DrawCalls() const;

    // From the coordinates of later calls to the canvas; z is dropped.
    void SetTransform(const Mat4& toCanvas);
    void Translate(Vec2 offset);
    void Scale(Vec2 factor);
    // Narrows the clip to the upright bounds of the transformed rectangle.
    void Clip(const Rect& rect);
    // Keeps only a pie slice around a point. Degrees from straight up; a positive sweep is clockwise.
    void ClipSector(Vec2 centre, float startDegrees, float sweepDegrees);
    // Whether any of the transformed rectangle is inside the clip.
    bool IsVisible(const Rect& rect) const;
    // Multiplies the colour and opacity of later calls, on top of the tint so far.
    void Tint(Color color);
    void SetGreyscale(bool greyscale);
    void SetAdditive(bool additive);

    void DrawRect(const Rect& rect, Color color);
    void DrawBox(const Rect& rect, const BoxStyle& style);
    // Stretches the sprite over the rectangle; the borders that it declares keep their size.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = {1, 1, 1, 1});
    // As large as fits without changing its shape, centred.
    void DrawSpriteFitted(const Sprite& sprite, const Rect& rect, Color color = {1, 1, 1, 1});
    // The rectangle is the box that the text was laid out in.
    void DrawText(const TextLayout& layout, const Rect& rect, const TextPaint& paint = {});
    // For a text that has no owner to keep its layout.
    void DrawText(std::string_view text, const Rect& rect, const TextStyle& style, const TextPaint& paint = {});

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
