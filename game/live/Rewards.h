#pragma once

#include <string>

#include "engine/prefs/Saved.h"
#include "game/state/Forward.h"

// What the store, the offers, the wheel and the floating rewards pay, and the steps that they share.
namespace game {

// Adds gems and flies them to their counter, from the given node or the middle of the screen.
void GiveGems(int gems, const engine::Ref<engine::Node>& from = {});
// The same, with the popup that says so.
void GiveFreeGems(int gems, const engine::Ref<engine::Node>& from = {}, const std::string& greeting = {});

// Adds time to the boost, and raises its factor to 2 unless it is higher.
void ExtendDoubleBoost(float seconds);
// Adds time to the boost, and multiplies whatever factor it has.
void MultiplyBoost(float factor, float seconds);

// Pays that many seconds of the active world's production, with the time-travel animation.
void GiveTimeWarp(float seconds);

// A saved date that starts with its first reading: one that is absent or unreadable becomes `first`.
engine::DateTime ReadOrStart(engine::Saved<engine::DateTime>& date, engine::DateTime first);

}  // namespace game
