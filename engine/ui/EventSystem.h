#pragma once

#include "engine/ui/Canvas.h"

namespace engine {

// Routes touches and the wheel to the canvases' controls. While none is live, only independent canvases hear of the
// player.
class EventSystem final : public Component {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    // The first live one, if any.
    static Ref<EventSystem> Current();

    // Whether a press at the pointer, or at a given point, lands on the interface and not on the world behind it.
    static bool IsPointerOverInterface() { return IsOverInterface(Input::PointerPosition()); }
    static bool IsOverInterface(Vec2 point) { return bool(Canvas::HitTest(point)); }

    // The node whose handlers get a press that lands on this one: itself or an ancestor, if any.
    static Ref<Node> PressTarget(Ref<Node> hit);

    // Called by the engine once a frame, before the updates.
    static void Dispatch();

    // How far a finger travels before a press becomes a drag.
    static constexpr float kUsualDragThreshold = 12;
    float dragThreshold = kUsualDragThreshold;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
