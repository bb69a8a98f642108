/*
 * Gives an overlay its canvas and its pointer input. The first call of SetSortingOrder finds or
 * adds the canvas, makes it independent and attaches a Relay, which passes pointer events on to
 * the overlay's virtual methods; later calls change only the order.
 */
#include "engine/ui/Overlay.h"

namespace engine {

class Overlay::Relay final : public PointerHandler {
public:
    explicit Relay(Ref<Overlay> overlay) : overlay_(std::move(overlay)) {}

    // Drags and the wheel ask this too, so an overlay that is gone or not live declines all three.
    bool WantsPresses() const override { return overlay_ && overlay_->IsLive(); }
    bool WantsDrag(Vec2) const override { return WantsPresses(); }
    bool WantsWheel() const override { return WantsPresses(); }

    void OnPointerDown(const PointerEvent& event) override { overlay_->OnPointerDown(event); }
    void OnPointerUp(const PointerEvent& event) override { overlay_->OnPointerUp(event); }
    void OnPointerClick(const PointerEvent& event) override { overlay_->OnPointerClick(event); }
    void OnBeginDrag(const PointerEvent& event) override { overlay_->OnBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { overlay_->OnDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { overlay_->OnEndDrag(event); }
    void OnWheel(float notches) override { overlay_->OnWheel(notches); }

private:
    Ref<Overlay> overlay_;
};

void Overlay::SetSortingOrder(int order) {
    if (!canvas_) {
        canvas_ = GetNode()->Find<Canvas>();
        if (!canvas_) canvas_ = GetNode()->Add<Canvas>();
        canvas_->independent = true;
        // Inside the check for a canvas, so that repeated calls do not add a second Relay and
        // deliver events twice.
        GetNode()->Add<Relay>(this);
    }
    canvas_->sortingOrder = order;
}

}  // namespace engine
