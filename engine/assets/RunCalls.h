#pragma once

#include <string_view>

namespace engine {

// Runs calls now, written as in a file's event: "Shop.Buy(3); Popup.SetActive(false)". Throws for a mistake in them.
void RunCalls(std::string_view calls);

}  // namespace engine
