#pragma once

#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace Pendrel {

// Fits its node to the part of the screen that no notch or rounded corner hides. It does so once, when it is made.
class SafeArea final : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace Pendrel
