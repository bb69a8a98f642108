/*
 * Reads and changes the balance held by DataManager, whose instance must exist.
 */
#include "game/state/Gems.h"

#include "game/live/store/NotEnoughGemsScreen.h"
#include "game/state/DataManager.h"

namespace game {

int Gems::Balance() {
    return DataManager::Instance()->PremiumCurrency;
}

void Gems::Add(int gems) {
    DataManager::Instance()->PremiumCurrency += gems;
}

bool Gems::TrySpend(int price) {
    // A price equal to the balance passes: 50 gems pay 50 and leave 0.
    if (Balance() < price) {
        NotEnoughGemsScreen::Instance()->OnScreen();
        return false;
    }
    Add(-price);
    return true;
}

}  // namespace game
