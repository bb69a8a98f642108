#pragma once

#include "engine/scene/Component.h"

namespace game {

// Keeps the gem balance in the label on its node, for a screen that covers the HUD's own counter.
class GemCounter final : public engine::Component {
private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;

    int shown_ = -1;
};

}  // namespace game
