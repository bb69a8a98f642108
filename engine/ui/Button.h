#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace engine {

// Raises onClick when a press on it ends on it.
class Button final : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);

    // The image or box on its own node. Throws if there is none.
    Ref<Image> GetImage() const { return GetNode()->Get<Image>(); }

    Delegate<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsUsable()) onClick();
    }
};

}  // namespace engine
