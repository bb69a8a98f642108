/*
 * Steps the saved buy amount, shows it on the button and rechecks the rows of unlocked worlds, and
 * keeps the separate multiplier lock and its icon in step.
 */
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

namespace {

constexpr int kAsManyAsAffordable = -1;

// Earth swaps 10 and 1. Earth2 goes 1, 10, 100, 200, 1; other worlds go from 100 back to 1. An
// unexpected amount such as -1 becomes 10 on Earth and 1 elsewhere.
int NextBuyAmount(World world, int amount) {
    if (world == World::Earth) return amount == 10 ? 1 : 10;
    if (amount == 1 || amount == 10) return amount * 10;
    return world == World::Earth2 && amount == 100 ? 200 : 1;
}

}  // namespace

void UIManager::BuyMultiplier(int /*index*/) {
    Saved<int>& amount = GameManager::BuyMultiplierIndex();
    amount = NextBuyAmount(ActiveWorld(), amount);
    if (IsMars(ActiveWorld())) b_MultilierTen->interactable = true;
    ShowMultiplier();

    // The second Earth's rows follow with its next tick.
    for (const Ref<WorldManager>& world : WorldManager::All()) {
        if (world->GetWorld() != World::Earth2 && world->GetEconomy().IsUnlocked()) world->CheckElements();
    }
}

void UIManager::ShowMultiplier() {
    Saved<int>& amount = GameManager::BuyMultiplierIndex();
    // The reference makes this change the saved amount, not just the label.
    if (amount == kAsManyAsAffordable) amount = 1;
    b_MultilierTen->GetNode()->Child("XMultiplier/XMultiplier")->Get<Label>()->SetText(Concat("x", amount.Get()));
}

void UIManager::LockUnlockMultiplier() {
    IsMultiplierLocked = !IsMultiplierLocked;
    SetLock();
}

void UIManager::SetLock() {
    i_Lock->sprite = IsMultiplierLocked ? s_Lock : s_Unlock;
}

}  // namespace game
