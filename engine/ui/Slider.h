#pragma once

#include "engine/ui/Control.h"

namespace engine {

// A value on a horizontal track. It fills the image of its descendant "Fill" and moves its descendant "Handle"
// across that one's parent. Without a handle it is a progress bar, which only code can move.
class Slider final : public Control {
public:
    static void Describe(TypeBuilder<Slider>& type);
    Slider() { sinks = false; }

    // Kept within the range. Raises onChange if this is a change.
    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueSilently(float value);
    // From 0 to 1.
    float Fraction() const { return InverseLerp(min_, max_, value_); }

    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max);

    bool wholeNumbers = false;
    Delegate<float> onChange;

    void Affect(CanvasState& state) const override;
    bool WantsPresses() const override { return bool(Handle()); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool WantsDrag(Vec2) const override { return WantsPresses() && IsUsable(); }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override { SetValueSilently(value_); }
    Ref<Node> Handle() const { return GetNode()->FindDescendant("Handle"); }
    void Show();

    float value_ = 0, min_ = 0, max_ = 1;
};

}  // namespace engine
