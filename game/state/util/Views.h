#pragma once

#include <string>

#include "game/state/Forward.h"

namespace game {

// For the parts of a screen that its layout may leave out.
void SetActiveIfPresent(const engine::Ref<engine::Node>& node, bool active);
void SetTextIfPresent(const engine::Ref<engine::Label>& label, std::string text);

// Gives the images the picture of the active world's energy.
void ShowActiveEnergy(const engine::List<engine::Ref<engine::Image>>& images);

}  // namespace game
