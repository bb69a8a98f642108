#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "sdk/foundation/testerui/ScreenCorner.h"

namespace Velmora::WebConfigurator {

// A hidden menu that uploads the last patch. One stroke through the screen's corners, in order, opens and closes it.
class SecretTestMenu final : public engine::Component {
public:
    // The share of the screen that a corner spans each way.
    static constexpr float CornerSize = 0.2f;

    static void Describe(engine::TypeBuilder<SecretTestMenu>& type);
    bool IsHidden() const { return hidden_; }

    // TL, TR, BL and BR, or UL, UR, DL and DR, in any case. It is read when the component starts.
    std::string sequence = "BR;BR;BR;BR;BR";

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { hidden_ = true; }

    void Track(engine::Vec2 position);
    void ResetTracking();
    void Draw();

    std::vector<ScreenCorner> sequenceArray_;
    std::vector<ScreenCorner> inputSequence_;
    ScreenCorner lastCorner_ = ScreenCorner::None;
    bool hidden_ = true;
};

}  // namespace Velmora::WebConfigurator
