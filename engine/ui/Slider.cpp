/*
 * Keeps a number within a range and shows it through the fill and the handle. Pointer input goes
 * through SetValue, which raises onChange, while SetRange and OnCreate change the value silently.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) onChange(value_);
}

void Slider::SetValueSilently(float value) {
    // Not a number would otherwise pass through the comparisons below and come out as the maximum.
    if (std::isnan(value)) value = min_;
    // Rounds first, so the range has the last word: with a maximum of 2.5, 2.5 rounds to 3 and
    // returns to 2.5.
    value_ = std::max(min_, std::min(max_, wholeNumbers ? std::round(value) : value));
    if (GetNode()) Show();
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValueSilently(value_);
}

void Slider::Affect(CanvasState& state) const {
    if (!interactable && WantsPresses()) Control::Affect(state);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const Rect track = RectTransform::CanvasRectOf(*Handle()->Parent());
    // Goes by the pointer's place, not its movement, so a press jumps there: at 150 on a track
    // from 100 to 300, a range of 0 to 10 gives 2.5.
    SetValue(Lerp(min_, max_, InverseLerp(track.min.x, track.max.x, event.position.x)));
}

void Slider::Show() {
    if (const auto fill = GetNode()->FindDescendant("Fill")) {
        if (const auto image = fill->Find<Image>()) image->fillAmount = Fraction();
    }
    if (const auto handle = Handle()) {
        if (const auto rect = handle->Find<RectTransform>()) rect->SetAnchors({Fraction(), 0.5f}, {Fraction(), 0.5f});
    }
}

}  // namespace engine
