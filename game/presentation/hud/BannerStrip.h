#pragma once

#include "engine/scene/Component.h"

namespace game {

// Keeps its node clear of the strip at the bottom of the screen, for as long as an ad banner is there.
class BannerStrip final : public engine::Component {
public:
    static constexpr float kHeight = 64;

    static void SetOccupied(bool occupied);

private:
    void OnCreate() override { MakeRoom(); }
    void MakeRoom() const;
};

}  // namespace game
