#pragma once

#include <string_view>

#include "engine/draw/BoxStyle.h"
#include "engine/ui/Image.h"

namespace engine {

// A rounded rectangle with a gradient, a border and a shadow or glow. It is an Image, so code that tints or fills
// an image need not know which of the two a screen uses. A sprite, if it is given one, is drawn over it.
class Box final : public Image {
public:
    static void Describe(TypeBuilder<Box>& type);

    // Takes the look of one of the theme's box styles. Throws if there is none of that name.
    void SetStyle(std::string_view name);

    BoxStyle look;

    void Draw(Batcher& batcher, const Rect& rect, const CanvasState& state) const override;
    bool IsSolid() const override { return look.fill.a * color.a > 0; }

private:
    BoxStyle CurrentLook(const CanvasState& state) const;
    Rect Shape(const Rect& rect) const;
};

}  // namespace engine
