#pragma once

#include "game/upgrades/cards/Upgrade.h"

namespace game {

// A card that boosts one of Earth's creation elements, once.
class ElementUpgrade : public Upgrade {
public:
    void Initialize() override;
    void CheckElement() override;
    void ApplyUpgrade() override;

protected:
    // Card N belongs to the Nth element of GameManager::Elements.
    explicit ElementUpgrade(int number) : number_(number) {}

private:
    std::string Caption() const override;
    void FreeUpgradeApply() { Grant(true); }
    void Grant(bool isFree);
    const ElementBase& Boosted() const;
    float Cost() const;

    int number_;
};

template <int Number>
struct NumberedUpgrade : ElementUpgrade {
    NumberedUpgrade() : ElementUpgrade(Number) {}
};

struct Upgrade1 : NumberedUpgrade<1> {};
struct Upgrade2 : NumberedUpgrade<2> {};
struct Upgrade3 : NumberedUpgrade<3> {};
struct Upgrade4 : NumberedUpgrade<4> {};
struct Upgrade5 : NumberedUpgrade<5> {};
struct Upgrade6 : NumberedUpgrade<6> {};
struct Upgrade7 : NumberedUpgrade<7> {};
struct Upgrade8 : NumberedUpgrade<8> {};
struct Upgrade9 : NumberedUpgrade<9> {};

}  // namespace game
