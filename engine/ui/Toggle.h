#pragma once

#include "engine/ui/Control.h"

namespace engine {

// A switch. It shows its child "On" while it is on and its child "Off" while it is not, if it has them.
class Toggle final : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return on_; }
    // Raises onChange if this is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Delegate<bool> onChange;

    void OnPointerClick(const PointerEvent&) override;

private:
    void OnCreate() override { SetOnSilently(on_); }

    bool on_ = false;
};

}  // namespace engine
