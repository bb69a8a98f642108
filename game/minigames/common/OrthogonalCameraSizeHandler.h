#pragma once

#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace Pendrel {

// Sizes its node's camera so that the reference width stays in view, whatever the shape of the canvas.
class OrthogonalCameraSizeHandler final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OrthogonalCameraSizeHandler>& type);

private:
    void OnCreate() override;

    float _referenceWidth = 1920, _referenceHeight = 1080;
    bool _isPortrait = false;
    float _referenceOrthoSize = 5;
};

}  // namespace Pendrel
