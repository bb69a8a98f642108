#pragma once

namespace game {

// The premium currency, one balance for all worlds: DataManager::PremiumCurrency.
struct Gems {
    Gems() = delete;

    static int Balance();
    static void Add(int gems);
    // Pays the price; with too few gems it pays nothing and opens the not-enough-gems screen.
    [[nodiscard]] static bool TrySpend(int price);
};

}  // namespace game
