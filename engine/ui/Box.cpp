#include "engine/ui/Box.h"

#include "engine/draw/Batcher.h"
#include "engine/ui/Theme.h"

namespace engine {

void Box::SetStyle(std::string_view name) {
    look = Theme::GetBox(name);
}

BoxStyle Box::CurrentLook(const CanvasState& state) const {
    BoxStyle current = look;
    if (state.greyed == GetNode().Get() && IsSolid()) {
        current = Theme::GetBox(Theme::kDisabled);
        current.radius = look.radius;
    }
    // A button's lip stays where it is while the face sinks onto it.
    if (current.shadowOffset.y < 0) current.shadowOffset.y = std::min(0.f, current.shadowOffset.y + state.sink);
    return current;
}

// A bar keeps both ends round as it fills, down to the length at which they meet; below that it is cut.
Rect Box::Shape(const Rect& rect) const {
    if (fillAmount >= 1 || IsRadial() || rect.IsEmpty()) return rect;
    const float length = fillMode == FillMode::Right || fillMode == FillMode::Left ? rect.Width() : rect.Height();
    const float ends = std::min({2 * look.radius, rect.Width(), rect.Height()});
    return FilledPart(rect, std::max(fillAmount, ends / length));
}

void Box::Draw(Batcher& batcher, const Rect& rect, const CanvasState& state) const {
    if (Batcher::Scope scope(batcher); Prepare(batcher, rect)) {
        const bool isGreyedFace = state.greyed == GetNode().Get();
        if (state.greyed && !isGreyedFace) batcher.SetGreyscale(true);
        batcher.Tint(isGreyedFace ? Color::White().WithAlpha(color.a) : color);
        batcher.DrawBox(Shape(rect), CurrentLook(state));
    }
    Image::Draw(batcher, rect, state);
}

}  // namespace engine
