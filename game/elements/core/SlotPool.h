#pragma once

#include <functional>

#include "game/state/Forward.h"

namespace game {

class ElementBase;

// Deals the slots into an element's pool as random patches, then takes one out and shows it for each unit owned.
void FillPool(NodeList& pool, NodeList slots, int owned, const std::function<void(engine::Node& slot)>& show);

// Shows a slot in the element's material.
void Paint(engine::Node& slot, const ElementBase& element);

}  // namespace game
