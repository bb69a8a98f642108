#pragma once

#include <string_view>

#include "engine/assets/loader/NodeFinder.h"
#include "engine/assets/loader/Xml.h"

namespace engine::detail {

// Makes an event of one of the node's components run calls such as "Shop.Buy(3, 'gems'); Popup.SetActive(false)".
// Methods and arguments are checked now. A target named by its type is sought at each call, since it may come later.
void WireCalls(const Value& event, std::string_view calls, const Place& place, const NodeFinder& finder, Node& node);

}  // namespace engine::detail
