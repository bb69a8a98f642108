#pragma once

#include <initializer_list>
#include <string_view>

namespace game {

// Whether any subscription is running. It unlocks every world, lifts the offline cap and doubles production.
bool IsVip();

// Deletes every saved value, the SDK's too, except the named keys and what the player is entitled to: subscriptions,
// the removal of ads, permanent double production and the offline products.
void WipeSaveKeeping(std::initializer_list<std::string_view> keys);

}  // namespace game
