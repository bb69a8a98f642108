#pragma once

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The direction in which a partly filled picture grows. The round ones start at the top.
enum class FillMode { Right, Left, Up, Down, Clockwise, CounterClockwise };

// A sprite, tinted by its colour. One that declares borders is stretched in slices; any other keeps its shape.
class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Sprite sprite;
    bool keepAspect = true;
    // From 0 to 1: how much is shown.
    float fillAmount = 1;
    FillMode fillMode = FillMode::Right;
    bool greyscale = false;
    // Adds its light to what is behind, for glows.
    bool additive = false;

    void Draw(Batcher& batcher, const Rect& rect, const CanvasState& state) const override;

protected:
    // The part of the rectangle that a straight fill of this amount covers.
    Rect FilledPart(const Rect& rect, float amount) const;
    bool IsRadial() const { return fillMode == FillMode::Clockwise || fillMode == FillMode::CounterClockwise; }
    // Clips to the fill and sets the drawing modes. Tells whether anything is left to draw.
    bool Prepare(Batcher& batcher, const Rect& rect) const;
};

}  // namespace engine
