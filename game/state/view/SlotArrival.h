#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

// Makes a slot that was just bought flash and drop into its place, so that one tile among thousands is noticed. It
// moves only the slot's picture, and then removes itself.
class SlotArrival : public engine::Component {
public:
    static void Play(engine::Node& slot);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Show() const;

    engine::Mat4 restingFit_{1};
    engine::Color restingTint_;
    float progress_ = 0;
};

}  // namespace game
