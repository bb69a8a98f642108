#pragma once

#include "engine/os/Device.h"
#include "engine/ui/Label.h"

namespace game {

// Writes the game's version into the label on its node.
class ShowVersion final : public engine::Component {
private:
    void OnCreate() override { GetNode()->Get<engine::Label>()->SetText(engine::AppInfo::Version()); }
};

}  // namespace game
