#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine {

// What buttons, toggles and sliders share. Three separate switches stop one: disabling the component (it looks the
// same, and presses go to its parent), `interactable` (it turns grey and swallows them), and its image's hit test.
class Control : public PointerHandler {
public:
    static void Describe(TypeBuilder<Control>& type);

    // Whether it is live and interactable, and no canvas group above it says otherwise.
    bool IsUsable() const;

    bool interactable = true;
    // The looks that can be done without: sinking under the finger, and turning grey.
    bool sinks = true;
    bool greysOut = true;

    void Affect(CanvasState& state) const override;
    void OnPointerDown(const PointerEvent&) override { pressed_ = IsUsable(); }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
